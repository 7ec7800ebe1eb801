/*
 * Sets up the scene that display tests share: a main canvas, an inactive back camera, a handler
 * wired to a fake device and an item that records each fit. A test sets the device's values and
 * the screen size, then runs frames so that the handler can react to them. Time and the scheduler
 * are global, so both are reset before and after each test.
 */
#pragma once

#include "engine/Scene/Scene.h"
#include "engine/Tasks/Scheduler.h"
#include "engine/Time.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "uikit/Display/DisplayHandler.h"
#include "uikit/Display/DisplayItemBase.h"
#include "uikit/Display/IDisplayDevice.h"

#include <gtest/gtest.h>
#include <vector>

namespace DisplayTests {

using namespace KestroUiKit::Display;

struct FakeDevice final : IDisplayDevice {
    EDevicePlatform PlatformValue = EDevicePlatform::Desktop;
    float DpiValue = 0;
    Engine::Rect SafeAreaValue;
    EScreenOrientation OrientationValue = EScreenOrientation::Portrait;
    bool AutoRotation = false;
    int AutoRotationCalls = 0;

    EDevicePlatform Platform() const override { return PlatformValue; }
    float Dpi() const override { return DpiValue; }
    Engine::Rect SafeArea() const override { return SafeAreaValue; }
    EScreenOrientation Orientation() const override { return OrientationValue; }
    // Counts the calls besides keeping the last value, so a repeated request can be seen.
    void SetLandscapeAutoRotation(bool on) override {
        AutoRotation = on;
        ++AutoRotationCalls;
    }
};

struct Aligned {
    float Ratio, Top, Bot;
};

// Records what the handler hands to the items.
class RecordingItem final : public Engine::ComponentOf<RecordingItem, DisplayItemBase> {
public:
    std::vector<Aligned> Calls;
    void Align(float ratio, float top, float bot) override { Calls.push_back({ratio, top, bot}); }
};

// A scene with a main canvas scaled to 1080 units wide, a back camera and a handler.
struct DisplayFixture : ::testing::Test {
    Engine::Scene scene;
    FakeDevice device;
    Engine::ObjectHandle canvasObject = scene.Create("main_canvas");
    Engine::ObjectHandle backCamera = scene.Create("back_camera");
    Engine::SceneObject& handlerObject = *scene.Get(scene.Create("display"));
    DisplayHandler& handler = handlerObject.AddComponent<DisplayHandler>();
    RecordingItem& item = scene.Get(scene.Create("item"))->AddComponent<RecordingItem>();

    DisplayFixture() {
        Engine::Time::Reset();
        Engine::Scheduler::Reset();
        auto* canvas = scene.Get(canvasObject);
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
        // Off from the start, so a test can see the handler switch it on.
        scene.Get(backCamera)->SetActive(false);
        // The canvas has its components before the handler is pointed at it. A test may call Setup
        // again with other insets.
        handler.Setup(&device, canvasObject, backCamera);
    }
    ~DisplayFixture() override {
        // This body runs before the members are destroyed, so the scheduler is reset while the
        // scene and the device still exist.
        Engine::Scheduler::Reset();
        Engine::Time::Reset();
    }

    void Screen(int w, int h) { scene.MainCamera().SetScreenSize(w, h); }
    // One frame as the app runs it: per-frame components, then task continuations.
    void Frame(double dt = 1.0 / 60.0) {
        // Time moves first, so the components and continuations of this frame see the new time.
        Engine::Time::Advance(dt);
        scene.UpdateComponents(static_cast<float>(dt));
        Engine::Scheduler::Pump();
    }
    // Frames until the task ends (at most `max`); false if it did not.
    bool RunUntilDone(const Engine::TaskBase& task, int max = 120) {
        // A task that is already done costs no frame. The default 120 frames of 1/60 s come to two
        // seconds.
        for (int i = 0; i < max && !task.IsDone(); ++i)
            Frame();
        return task.IsDone();
    }
};

} // namespace DisplayTests
