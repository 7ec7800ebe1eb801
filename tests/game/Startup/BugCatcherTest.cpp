/*
 * Feeds messages to the engine's log stream and checks when the error panel opens and what it
 * shows. The fixture hands the catcher two callbacks, one telling whether the game is playing and
 * one counting stops, so the tests steer it without a real game.
 */
#include "game/Startup/BugCatcher.h"

#include "engine/LogStream.h"
#include "engine/Scene/Scene.h"
#include "engine/Time.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RichText.h"

#include <gtest/gtest.h>

namespace {

struct BugCatcherTest : ::testing::Test {
    Engine::Scene scene;
    // Create needs the scene, so scene has to stay declared above this field.
    Game::BugCatcher& catcher = Game::BugCatcher::Create(scene);
    int stops = 0;
    bool playing = true;
    BugCatcherTest() {
        Engine::Time::Reset();
        Engine::LogStream::SetEcho(false);
        catcher.Init([this] { return playing; }, [this] { ++stops; });
    }
    // An exception sets the global time scale to 0; without the reset the next test would start
    // with a stopped clock.
    ~BugCatcherTest() override {
        Engine::LogStream::SetEcho(true);
        Engine::Time::Reset();
    }
    std::string Stack() const {
        return Engine::RichText::Strip(scene.Get(catcher._stackText)->GetComponent<Engine::Label>()->Text());
    }
};

TEST_F(BugCatcherTest, OnlyExceptionsShowThePanel) {
    for (auto type : {Engine::ELogType::Log, Engine::ELogType::Warning, Engine::ELogType::Error})
        Engine::LogStream::Write(type, "not an exception");
    EXPECT_FALSE(catcher.IsShown());
    EXPECT_FALSE(catcher.Object().ActiveSelf());
}

// The first exception stops the game and its clock; a second one changes nothing.
TEST_F(BugCatcherTest, TheFirstExceptionIsShownAndStopsTheGame) {
    Engine::LogStream::Write(Engine::ELogType::Exception, "first <color=#00FF00>boom</color>", "at Update");
    Engine::LogStream::Write(Engine::ELogType::Exception, "second", "elsewhere");
    EXPECT_TRUE(catcher.IsShown());
    EXPECT_TRUE(catcher.Object().ActiveSelf());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    // The message's own colour tags survive Strip, so the panel shows them as plain text, followed
    // by a newline and the stack.
    EXPECT_EQ(Stack(), "first <color=#00FF00>boom</color>\nat Update");
    EXPECT_EQ(Engine::RichText::Strip(scene.Get(catcher._infoText)->GetComponent<Engine::Label>()->Text()),
              Game::BugCatcher::TEXT_INFO);
}

TEST_F(BugCatcherTest, WhileTheApplicationQuitsItOnlyLetsGo) {
    playing = false;
    Engine::LogStream::Write(Engine::ELogType::Exception, "during shutdown");
    // Playing again does not bring the catcher back: the exception during shutdown made it let go
    // for good.
    playing = true;
    Engine::LogStream::Write(Engine::ELogType::Exception, "after");
    EXPECT_FALSE(catcher.IsShown());
    EXPECT_EQ(stops, 0);
}

} // namespace
