/*
 * Checks how Paths works out its folders from environment variables and the app's name. QUIB_HOME
 * is used as the root itself, while XDG_DATA_HOME and then HOME lead to a root with the app's name
 * in it. ScopedEnv sets the variables for part of a test, which works because Paths reads them
 * afresh on each call. The app's name belongs to the whole process, so the one test that sets it
 * successfully does so in a child process.
 */
#include "engine/Paths.h"
#include "tests/engine/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace Engine;
using EngineTests::ScopedEnv;
using EngineTests::TempDir;

TEST(Paths, QuibHomeHoldsBothFoldersAndTheyAreCreated) {
    TempDir dir;
    // The "portable" folder does not exist yet, so the calls below have to create it along with
    // the folders inside it.
    ScopedEnv home("QUIB_HOME", (dir.Path() / "portable").string());
    EXPECT_EQ(Paths::PersistentData(), dir.Path() / "portable" / "persistent");
    EXPECT_EQ(Paths::Files(), dir.Path() / "portable" / "files");
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "portable" / "persistent"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "portable" / "files"));
}

TEST(Paths, FallsBackToXdgDataHomeThenHome) {
    TempDir dir;
    // While QUIB_HOME is set it is the root, and neither of the fallbacks would be reached.
    ScopedEnv noQuib("QUIB_HOME", std::nullopt);
    ScopedEnv home("HOME", (dir.Path() / "me").string());
    // No name has been set in this process, so the default one appears in the expected paths.
    const std::string app(Paths::UnnamedApp);
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "xdg").string());
        EXPECT_EQ(Paths::Files(), dir.Path() / "xdg" / app / "files");
        // RootOf takes the name as an argument, so another app's folder can be found without
        // renaming this one.
        EXPECT_EQ(Paths::RootOf("someapp"), dir.Path() / "xdg" / "someapp");
    }
    {
        // A relative value counts as not set, so the path falls through to HOME with .local/share.
        ScopedEnv xdg("XDG_DATA_HOME", std::string("relative/ignored"));
        EXPECT_EQ(Paths::PersistentData(), dir.Path() / "me" / ".local" / "share" / app / "persistent");
    }
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(Paths::Root(), dir.Path() / "me" / ".local" / "share" / app);
    EXPECT_EQ(Paths::RootOf("someapp"), dir.Path() / "me" / ".local" / "share" / "someapp");
}

TEST(Paths, EnvironmentIsReadOnEveryCall) {
    TempDir a;
    TempDir b;
    {
        ScopedEnv home("QUIB_HOME", a.Path().string());
        EXPECT_EQ(Paths::Root(), a.Path());
    }
    ScopedEnv home("QUIB_HOME", b.Path().string());
    // A root remembered from the first call would still be the folder in `a`.
    EXPECT_EQ(Paths::Root(), b.Path());
}

TEST(Paths, AnAppNameIsOneFolderName) {
    // Empty text, dot names, both kinds of slash and an embedded NUL are refused, since none of
    // them is a single folder name. The NUL case passes its length, 3, so that the string does not
    // end early.
    for (const std::string& bad : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                   std::string("a\\b"), std::string("a\0b", 3)})
        EXPECT_THROW(Paths::SetAppName(bad), std::invalid_argument) << bad;
    // A refused name leaves the default in place, which the tests above rely on as well.
    EXPECT_EQ(Paths::AppName(), Paths::UnnamedApp);
}

// In a child process: naming the app is for the whole process.
TEST(PathsDeathTest, TheExecutableNamesItsFolderOnce) {
    TempDir dir;
    // The child process inherits the environment set here, so its folders land inside the
    // temporary one.
    ScopedEnv noQuib("QUIB_HOME", std::nullopt);
    ScopedEnv xdg("XDG_DATA_HOME", dir.Path().string());
    // The checks run in the child, where a failed EXPECT would not reach this process, so the
    // result travels as the exit code: 0 only if the rename was refused and both the name and the
    // folder match.
    EXPECT_EXIT(
        {
            Paths::SetAppName("someapp");
            Paths::SetAppName("someapp"); // the same name again is no change
            bool renamed = false;
            try {
                Paths::SetAppName("other");
            } catch (const std::logic_error&) {
                renamed = true;
            }
            const bool ok = renamed && Paths::AppName() == "someapp" &&
                            Paths::Files() == dir.Path() / "someapp" / "files";
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
