/*
 * Drives the scroll engine frame by frame without a scene and checks both positions and states. A
 * rig stands in for the content: it advances the clock, steps the engine and feeds the returned
 * position back in on the next frame. Tests start a drag or a manual scroll, then run frames until
 * the motion should have ended. Expected values come from the engine's formulas, worked out beside
 * the cases.
 */
#include "uikit/Scroll/ScrollEngine.h"

#include "engine/Time.h"
#include "uikit/Scroll/EaseHelper.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Engine::Vec2;
using KestroUiKit::Scroll::EaseHelper;
using KestroUiKit::Scroll::ScrollEngine;
using S = ScrollEngine::EState;

constexpr float Dt = 1.0f / 60.0f;

// A horizontal engine over content positions [0, 1000] on the engine's clock, advanced by hand.
struct Rig {
    ScrollEngine engine;
    float x = 0;

    explicit Rig(ScrollEngine::Config c = Horizontal(), Engine::Rect bounds = {0, 0, 1000, 0}) : engine(c) {
        // The clock is global, so it is reset here and again on destruction to keep tests apart.
        // Building a second rig also rewinds the clock for the first, so finish with one before
        // making another.
        Engine::Time::Reset();
        engine.UpdateBounds(bounds);
    }
    ~Rig() { Engine::Time::Reset(); }

    static ScrollEngine::Config Horizontal() {
        ScrollEngine::Config c;
        c.Direction = ScrollEngine::EScrollDirection::Horizontal;
        return c;
    }
    // The engine takes no time step as an argument, so the clock has to move before the engine is
    // stepped.
    void Frame(bool touching, float finger, double dt = Dt) {
        Engine::Time::Advance(dt);
        x = engine.UpdateAndGetContentPos(touching, {finger, 0}, {x, 0}).x;
    }
    // A drag that moves the finger by `step` per frame over `frames` frames, then lets go.
    void Throw(float from, float step, int frames) {
        engine.StartDrag({from, 0}, {x, 0});
        float finger = from;
        for (int i = 0; i < frames; ++i)
            Frame(true, finger += step);
        // The release frame repeats the last finger position, so letting go adds no distance of
        // its own.
        Frame(false, finger);
    }
    // Runs whole frames, rounding up: 0.05 s is 3 frames, 0.12 s is 8 and 1.02 s is 62.
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += Dt)
            Frame(false, 0);
    }
};

TEST(ScrollEngineTest, SnappedClampRoundsHalvesToEvenAndLeavesAZeroStepAlone) {
    const ScrollEngine::MinMax range{0, 1000};
    struct Case {
        float v, step, expected;
    };
    // 350 / 100 = 3.5 goes to 4 and 250 / 100 = 2.5 goes to 2, both even. A step of zero or less
    // returns the value as it is, not even clamped: 1200 stays 1200 in a range that ends at 1000.
    for (const Case c : {Case{350, 100, 400}, Case{250, 100, 200}, Case{330, 100, 300}, Case{-40, 100, 0},
                         Case{1200, 100, 1000}, Case{1200, 0, 1200}, Case{-5, -1, -5}})
        EXPECT_FLOAT_EQ(range.SnappedClamp(c.v, c.step), c.expected) << c.v << " by " << c.step;
    // A range whose minimum is above its maximum throws. The outer parentheses keep the comma in
    // the braces from splitting the macro's arguments.
    EXPECT_THROW((ScrollEngine::MinMax{1, 0}.Clamp(0)), std::invalid_argument);
}

TEST(ScrollEngineTest, DraggingPastAnEdgeStretchesLikeARubberBand) {
    // An overshoot o is shown as D * (1 - 1 / (1 + o / D)). For o = 100 that is 200 * (1 - 1 /
    // 1.5), about 66.7; for the clamped o = 200 it is 100, which is why fingers at -400 and 5000
    // both show 100 beyond their edge.
    struct Case {
        float finger;
        float shown;
    };
    // D = 200: the drag is clamped to 200 beyond and shown as at most 100 beyond.
    for (const Case c : {Case{300, 300}, Case{-100, -200.0f * (1 - 1 / 1.5f)}, Case{-400, -100},
                         Case{1100, 1000 + 200.0f * (1 - 1 / 1.5f)}, Case{5000, 1100}}) {
        Rig r;
        r.engine.StartDrag({0, 0}, {0, 0});
        r.Frame(true, c.finger);
        EXPECT_NEAR(r.x, c.shown, 1e-3f) << "finger at " << c.finger;
        EXPECT_EQ(r.engine.StateX(), S::Drag);
    }
}

TEST(ScrollEngineTest, InversedRelativeAndSensitiveDrags) {
    ScrollEngine::Config c = Rig::Horizontal();
    c.IsInversed = true;
    c.DragSensitivity = 2;
    Rig inversed(c);
    inversed.x = 500;
    inversed.engine.StartDrag({100, 0}, {500, 0});
    // The finger moves +50; doubled and reversed that is -100, so 500 becomes 400.
    inversed.Frame(true, 150);
    EXPECT_FLOAT_EQ(inversed.x, 400) << "against the finger, twice as far";

    c = Rig::Horizontal();
    c.IsRelative = true;
    Rig relative(c);
    relative.x = 500;
    relative.engine.StartDrag({100, 0}, {500, 0});
    relative.Frame(true, 110);
    // The finger rests in this frame, yet the content moves again: its 10 from the drag start is
    // taken off the current position each time, 500 to 490 to 480.
    relative.Frame(true, 110);
    EXPECT_FLOAT_EQ(relative.x, 480) << "each frame from where the content is";
}

TEST(ScrollEngineTest, AThrowSlowsDownAndLandsOnTheSnapGrid) {
    struct Case {
        float steps; // where the throw would end, in snap steps of 100
        float landsOn;
    };
    for (const Case c : {Case{3.3f, 300}, Case{3.7f, 400}, Case{6.2f, 600}}) {
        ScrollEngine::Config config = Rig::Horizontal();
        config.SnapSize = {100, 0};
        Rig r(config);
        // One frame's step s ends the throw at s + s / (1 - 2^(-10 dt)).
        const float k = 1 - std::pow(2.0f, -10 * Dt);
        // For 3.3 steps k is about 0.109 and s about 32.5: the drag covers 32.5 and the glide
        // would add about 297.5, ending at 330, which snaps to 300.
        const float s = c.steps * 100 / (1 + 1 / k);
        r.Throw(0, s, 1);
        EXPECT_EQ(r.engine.StateX(), S::InertAfterDrag);
        EXPECT_NEAR(r.x, s, 1e-3f) << "release does not move";
        r.Frame(false, 0);
        EXPECT_GT(r.x, s);
        EXPECT_LT(r.x, c.landsOn);
        r.RunFor(1.0);
        EXPECT_EQ(r.engine.StateX(), S::Idle);
        EXPECT_EQ(r.x, c.landsOn) << "exactly on the grid, although OutExpo stops short";
    }
}

TEST(ScrollEngineTest, AThrowPastAnEdgeBrakesThenSpringsBack) {
    ScrollEngine::Config config = Rig::Horizontal();
    // An end beyond the bounds is not snapped: snapped and clamped it would stop at the edge.
    config.SnapSize = {300, 0};
    Rig r(config);
    // The drag reaches 960 and the glide would add 60 / 0.109, about 550, ending near 1510.
    // Snapping that to 1500 and clamping it would give 1000 and no overshoot to test.
    r.x = 900;
    r.Throw(0, 60, 1);
    ASSERT_EQ(r.engine.StateX(), S::InertAfterDrag);
    float before = r.x;
    int frames = 0;
    // Leaves `before` at the position ahead of the frame that crossed the edge, so that `step`
    // below is that frame's distance. The cap of 120 frames turns a throw that never ends into a
    // failed assertion instead of a hang.
    while (r.engine.StateX() == S::InertAfterDrag && frames++ < 120) {
        before = r.x;
        r.Frame(false, 0);
    }
    ASSERT_EQ(r.engine.StateX(), S::InertSpringSlowdown);
    ASSERT_GT(r.x, 1000);
    const float step = r.x - before;
    r.RunFor(0.05);
    EXPECT_EQ(r.engine.StateX(), S::InertSpringBack) << "the brake lasts 0.05 s";
    EXPECT_NEAR(r.x, 1000 + step, 0.01f * step) << "braked to one frame's step past the edge";
    r.RunFor(0.2);
    EXPECT_GT(r.x, 1000);
    EXPECT_LT(r.x, 1000 + step);
    // With these 8 frames the way back has had 20, about 0.33 s, and must have ended exactly on
    // the edge.
    r.RunFor(0.12);
    EXPECT_EQ(r.engine.StateX(), S::Idle);
    EXPECT_EQ(r.x, 1000);
}

TEST(ScrollEngineTest, ContentSmallerThanTheViewportStretchesAndReturns) {
    // Bounds without size leave 0 as the one valid position, so any drag is out of bounds and its
    // release springs back instead of throwing.
    Rig r(Rig::Horizontal(), {0, 0, 0, 0});
    r.engine.StartDrag({0, 0}, {0, 0});
    r.Frame(true, 500);
    EXPECT_NEAR(r.x, 100, 1e-3f) << "D / 2 at most";
    r.Frame(false, 500);
    EXPECT_EQ(r.engine.StateX(), S::InertAfterDragInSpringArea);
    r.RunFor(0.25);
    EXPECT_GT(r.x, 0);
    r.RunFor(0.1);
    EXPECT_EQ(r.engine.StateX(), S::Idle);
    EXPECT_EQ(r.x, 0);
}

TEST(ScrollEngineTest, AThrowWithoutFrameTimeOrDurationIsNoThrow) {
    struct Case {
        const char* name;
        double releaseDt;
        float duration;
    };
    for (const Case c : {Case{"zero frame time", 0.0, 1.0f}, Case{"zero duration", Dt, 0.0f},
                         Case{"negative duration", Dt, -1.0f}}) {
        ScrollEngine::Config config = Rig::Horizontal();
        config.InertiaAfterDragDuration = c.duration;
        Rig r(config);
        r.x = 500;
        r.engine.StartDrag({0, 0}, {500, 0});
        // The drag takes 500 to 530, and without a throw the content has to stay there.
        r.Frame(true, 30);
        r.Frame(false, 30, c.releaseDt);
        for (int i = 0; i < 90; ++i) {
            r.Frame(false, 30);
            // The position is fed back into the engine, so a NaN would spoil every later frame;
            // checking each one stops at the first.
            ASSERT_TRUE(std::isfinite(r.x)) << c.name;
        }
        EXPECT_EQ(r.engine.StateX(), S::Idle) << c.name;
        EXPECT_NEAR(r.x, 530, 1e-3f) << c.name;
    }
}

TEST(ScrollEngineTest, ManualScrollOnNegativePositionsNegatesAndClampsTheTarget) {
    ScrollEngine::Config config = Rig::Horizontal();
    config.IsPosNegative = true;
    struct Case {
        float offset, lands;
    };
    // The bounds [0, 1000] are mirrored to [-1000, 0] and the offset is negated before clamping:
    // 300 gives -300, 5000 gives -5000 and stops at -1000, -50 gives 50 and stops at 0.
    for (const Case c : {Case{300, -300}, Case{5000, -1000}, Case{-50, 0}}) {
        Rig r(config);
        EXPECT_EQ(r.engine.ContentPosBounds(), (Engine::Rect{-1000, 0, 1000, 0}));
        r.engine.StartManualScrollToPos({0, 0}, {c.offset, 0});
        EXPECT_EQ(r.engine.StateX(), S::ManualTarget);
        r.RunFor(1.02);
        EXPECT_EQ(r.engine.StateX(), S::Idle);
        EXPECT_EQ(r.x, c.lands) << c.offset;
    }
}

TEST(ScrollEngineTest, ADisabledAxisIsNeverStepped) {
    Rig r;
    r.engine.StartDrag({0, 0}, {0, 0});
    // Rig::Frame passes 0 for y, so the engine is stepped directly here to see that y = 5 comes
    // back although the finger is at 70.
    Engine::Time::Advance(Dt);
    const Vec2 p = r.engine.UpdateAndGetContentPos(true, {50, 70}, {0, 5});
    EXPECT_FLOAT_EQ(p.x, 50);
    EXPECT_FLOAT_EQ(p.y, 5);
    EXPECT_EQ(r.engine.StateY(), S::Drag) << "set by the drag, never stepped";
}

TEST(ScrollEngineTest, SetPosAndANewDragStopTheMotion) {
    Rig r;
    r.engine.StartManualScrollToPos({0, 0}, {600, 0});
    r.Frame(false, 0);
    // SetPos returns the clamped position; the rig's own x keeps the value of the last frame.
    EXPECT_EQ(r.engine.SetPos({1500, 0}), (Vec2{1000, 0}));
    EXPECT_EQ(r.engine.StateX(), S::Idle);
    r.engine.StartManualScrollToPos({0, 0}, {600, 0});
    r.engine.StartDrag({0, 0}, {r.x, 0});
    EXPECT_EQ(r.engine.StateX(), S::Drag);
}

TEST(ScrollEngineTest, EaseCurves) {
    // The curve ends at 1 - 2^-10, short of its target, so whoever uses it has to set the end
    // position itself.
    EXPECT_NEAR(EaseHelper::OutExpo(1, 0, 1), 0.99902f, 1e-5f);
    EXPECT_FLOAT_EQ(EaseHelper::OutExpo(0, 3, 7), 3);
    EXPECT_FLOAT_EQ(EaseHelper::InOutSin(0.5f, 0, 10), 5);
    EXPECT_FLOAT_EQ(EaseHelper::InOutSin(1, 0, 10), 10);
    EXPECT_FLOAT_EQ(EaseHelper::OutQuad(0.5f, 0, 4), 3);
    // 0.5 / (1 - 2^(-10 * 0.1 / 1)) = 0.5 / 0.5 = 1: the full distance of a one-second ease whose
    // first 0.1 s covers 0.5.
    EXPECT_NEAR(EaseHelper::GetOutExpoDistance(1, 0.1f, 0.5f), 1.0f, 1e-5f);
}

} // namespace
