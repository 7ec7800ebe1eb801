#pragma once
#include <filesystem>
#include <string_view>

namespace Engine {

// Hands a document address or a folder to the desktop (the system browser, the file manager).
class IDesktopOpener {
public:
    virtual ~IDesktopOpener() = default;
    // Only http and https addresses are opened; false for anything else or when nothing could start.
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual bool OpenFolder(const std::filesystem::path& folder) = 0;
};

// Through the desktop's opener (xdg-open), started directly with the address as one argument:
// no shell ever sees it. Does not wait for the opener.
class DesktopOpener final : public IDesktopOpener {
public:
    bool OpenUrl(std::string_view url) override;
    bool OpenFolder(const std::filesystem::path& folder) override;

    // An http or https address with a host and no blanks or control characters.
    static bool IsWebUrl(std::string_view url);
};

} // namespace Engine
