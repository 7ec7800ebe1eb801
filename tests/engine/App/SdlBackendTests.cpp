/*
 * Drives an App over a real SdlBackend by pushing made-up events into SDL's queue, running a
 * frame, and reading the outcome through Input, Time and a recording game. The fixture names the
 * dummy video driver before a test body builds its backend. Tests that use events build the App
 * first, push next and call Frame or Run last, because the queue is read during those calls. The
 * last test stands apart from the fixture: it takes the display away and expects construction to
 * throw.
 */
#include "engine/App/App.h"
#include "engine/App/IGame.h"
#include "engine/App/SdlBackend.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "tests/engine/TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

using namespace Engine;
using EngineTests::ScopedEnv;

namespace {

// Keeps the whole history of pause calls rather than a flag, so a repeated OnPause(true) shows up
// as an extra entry.
class PauseGame : public IGame {
public:
    void Update() override { ++Updates; }
    void OnPause(bool paused) override { Pauses.push_back(paused); }
    int Updates = 0;
    std::vector<bool> Pauses;
};

// SDL_PushEvent copies the event into the queue, so the local may go out of scope before a frame
// reads it.
void PushWindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    SDL_PushEvent(&e);
}

// Coordinates are SDL's own, in pixels from the top left; the tests expect Input to report y from
// the bottom.
void PushMouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// SDL's dummy video driver: a real SdlBackend with a software renderer and no display.
class SdlBackendTest : public ::testing::Test {
protected:
    // A fixture member is built before the test body runs, so the variable is in place when the
    // body creates its backend, and it lasts until the body has ended.
    ScopedEnv driver{"SDL_VIDEODRIVER", std::string("dummy")};
};

} // namespace

TEST_F(SdlBackendTest, ClearsToTheBackgroundColourAndReportsItsSize) {
    SdlOptions options;
    options.Width = 90;
    options.Height = 160;
    App app(std::make_unique<SdlBackend>(options));
    app.SetClearColor({10, 200, 30, 255});
    Uint32 pixel = 0;
    // The pixel is read inside the frame, in the Render phase, because the expected colour is
    // there only once the target has been cleared. The lambda writes through references, so the
    // result is still there after Frame returns.
    app.AddHook(EFramePhase::Render, [&] {
        const RenderTarget t = app.Target();
        ASSERT_NE(t.Renderer, nullptr);
        SDL_Rect one{t.Width / 2, t.Height / 2, 1, 1};
        // The last argument is the row pitch in bytes: one pixel of 4 bytes.
        SDL_RenderReadPixels(t.Renderer, &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4);
    });
    app.Frame(1.0 / 60.0);
    EXPECT_EQ(app.Target().Width, 90);
    EXPECT_EQ(app.Target().Height, 160);
    // RGBA8888 is a packed format with red in the highest byte, so {10, 200, 30, 255} reads back
    // as 0x0AC81EFF whatever the machine's byte order.
    EXPECT_EQ(pixel, (10u << 24) | (200u << 16) | (30u << 8) | 255u);
}

TEST_F(SdlBackendTest, MouseButtonZeroIsThePointerWithABottomLeftOrigin) {
    SdlOptions options;
    options.Width = 100;
    options.Height = 200;
    App app(std::make_unique<SdlBackend>(options));
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    app.Frame(1.0 / 60.0);
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_FLOAT_EQ(Input::PointerX(), 10);
    // SDL's y of 20 from the top of a 200 pixel window is 200 - 20 = 180 from the bottom.
    EXPECT_FLOAT_EQ(Input::PointerY(), 180);
    PushMouseButton(SDL_MOUSEBUTTONUP, 10, 20);
    app.Frame(1.0 / 60.0);
    EXPECT_TRUE(Input::PointerReleased());
    // Held drops in the same frame that reports the release, not one frame later.
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(SdlBackendTest, TheFirstTouchIsThePointerAndOtherFingersAndMouseWaitTheirTurn) {
    SdlOptions options;
    options.Width = 100;
    options.Height = 200;
    App app(std::make_unique<SdlBackend>(options));
    const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    // SDL gives touch positions as fractions of the window: x is 0.5 * 100 = 50, and y is 0.25 *
    // 200 = 50 from the top, so 150 from the bottom.
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f); // a second finger is not the pointer
    // If this press took over from the finger, the pointer would sit at (1, 199) instead of (50,
    // 150).
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 1, 1);
    app.Frame(1.0 / 60.0);
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_FLOAT_EQ(Input::PointerX(), 50);
    EXPECT_FLOAT_EQ(Input::PointerY(), 150);
    // The second finger moves while the first is still down; this must not shift the pointer.
    finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f);
    finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    // Lifted at half height, so the release is reported at 200 - 100 = 100, even though finger 8
    // has not been lifted.
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    app.Frame(1.0 / 60.0);
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_FLOAT_EQ(Input::PointerY(), 100);
    finger(SDL_FINGERDOWN, 9, 0.0f, 1.0f); // the next touch becomes the pointer
    app.Frame(1.0 / 60.0);
    EXPECT_TRUE(Input::PointerPressed());
    // A touch y of 1.0 is the bottom edge, which is 0 with a bottom-left origin.
    EXPECT_FLOAT_EQ(Input::PointerY(), 0);
}

TEST_F(SdlBackendTest, MinimiseAndFocusPauseOnceRestoreResumesQuitEndsTheRun) {
    App app(std::make_unique<SdlBackend>());
    PauseGame game;
    app.SetGame(&game);
    // Two causes for a pause arrive in one frame, yet the game must hear of it once. The causes
    // are tracked apart: restoring the window ends one, and the game resumes only when focus is
    // back too.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    app.Frame(1.0 / 60.0);
    EXPECT_EQ(game.Pauses, (std::vector<bool>{true}));
    EXPECT_TRUE(app.IsPaused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    app.Frame(1.0 / 60.0);
    EXPECT_TRUE(app.IsPaused()); // still without focus
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    app.Frame(1.0 / 60.0);
    EXPECT_EQ(game.Pauses, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Taken after the last Frame call, so an update made inside Run would show as a difference.
    const int updatesBefore = game.Updates;
    EXPECT_EQ(app.Run(), 0);
    // Quitting while the game is running sends a closing OnPause(true), which gives a game one
    // last call before the run ends.
    EXPECT_EQ(game.Pauses, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(game.Updates, updatesBefore); // quit arrives before the frame's update
}

TEST_F(SdlBackendTest, WhilePausedTheRunWaitsWithoutFrames) {
    App app(std::make_unique<SdlBackend>());
    PauseGame game;
    app.SetGame(&game);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    app.Frame(1.0 / 60.0);
    const int updates = game.Updates;
    // The counter is compared with its value at this point, so the check does not depend on frames
    // run earlier in the process.
    const auto frames = Time::FrameCount();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before Run, because a paused run waits for events and nothing else here would end it.
    SDL_PushEvent(&quit);
    app.Run();
    EXPECT_EQ(game.Updates, updates);
    EXPECT_EQ(Time::FrameCount(), frames);
    EXPECT_EQ(game.Pauses, (std::vector<bool>{true})); // quit while paused: no second pause
}

TEST(SdlBackend, NoDisplayIsAOneLineError) {
    // With no driver named and neither an X11 nor a Wayland display announced, SDL has no desktop
    // to open a window on.
    ScopedEnv noDriver("SDL_VIDEODRIVER", std::nullopt);
    ScopedEnv noX("DISPLAY", std::nullopt);
    ScopedEnv noWayland("WAYLAND_DISPLAY", std::nullopt);
    try {
        SdlBackend backend;
        FAIL() << "a window opened without a display";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("no display"), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos);
    }
}
