/*
 * Checks which addresses DesktopOpener accepts as web links, and that refused requests return
 * false.
 */
#include "engine/DesktopOpener.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(DesktopOpener, OnlyPlainWebAddressesOpen) {
    struct Case {
        std::string Url;
        bool Ok;
    };
    // The scheme may be in either case, but a host must follow it. Spaces and line breaks are
    // refused, as is text that would read as a command option.
    const Case cases[] = {
        {"https://example.com/terms", true},
        {"HTTP://example.com", true},
        {"http://example.com/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::DesktopOpener::IsWebUrl(c.Url), c.Ok) << c.Url;
    Engine::DesktopOpener opener;
    // Both calls use targets that must be refused, so the test opens no browser or file manager on
    // the machine it runs on.
    EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(opener.OpenFolder("/no/such/folder/here"));
}

} // namespace
