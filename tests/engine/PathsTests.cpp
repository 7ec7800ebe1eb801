#include "engine/Paths.h"
#include "tests/engine/TestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;
using EngineTests::ScopedEnv;
using EngineTests::TempDir;

TEST(Paths, QuibHomeHoldsBothFoldersAndTheyAreCreated) {
    TempDir dir;
    ScopedEnv home("QUIB_HOME", (dir.Path() / "portable").string());
    EXPECT_EQ(Paths::PersistentData(), dir.Path() / "portable" / "persistent");
    EXPECT_EQ(Paths::Files(), dir.Path() / "portable" / "files");
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "portable" / "persistent"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "portable" / "files"));
}

TEST(Paths, FallsBackToXdgDataHomeThenHome) {
    TempDir dir;
    ScopedEnv noQuib("QUIB_HOME", std::nullopt);
    ScopedEnv home("HOME", (dir.Path() / "me").string());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "xdg").string());
        EXPECT_EQ(Paths::Files(), dir.Path() / "xdg" / "towers" / "files");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", std::string("relative/ignored"));
        EXPECT_EQ(Paths::PersistentData(), dir.Path() / "me" / ".local" / "share" / "towers" / "persistent");
    }
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(Paths::Root(), dir.Path() / "me" / ".local" / "share" / "towers");
}

TEST(Paths, EnvironmentIsReadOnEveryCall) {
    TempDir a;
    TempDir b;
    {
        ScopedEnv home("QUIB_HOME", a.Path().string());
        EXPECT_EQ(Paths::Root(), a.Path());
    }
    ScopedEnv home("QUIB_HOME", b.Path().string());
    EXPECT_EQ(Paths::Root(), b.Path());
}
