/*
 * Steps a headless app by hand and checks what reaches the scene through the loop bound to both. A
 * script supplies pointer input by frame number, a Frame call drives interface events, component
 * updates and tweens, and the tests read the results back from local variables. Those locals are
 * written through pointers and references, so they must stay alive while frames run.
 */
#include "engine/Scene/SceneLoop.h"

#include "engine/App/App.h"
#include "engine/App/HeadlessBackend.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Scene/Scene.h"
#include "engine/Time.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct Counter : ComponentOf<Counter> {
    int* updates = nullptr;
    // The pointer must be set before the first frame, since it is used without a null check.
    void Update() override { ++*updates; }
};

std::unique_ptr<App> Headless(InputScript script) {
    HeadlessOptions o;
    o.Frames = 0;
    return std::make_unique<App>(std::make_unique<HeadlessBackend>(o, std::move(script)));
}

TEST(SceneLoopTest, TheFramePhasesDriveTheScene) {
    InputScript script;
    // Scripted frames count from 1, so the tap belongs to the second Frame call and lands at x
    // 270, half of the 540 wide target.
    script.Tap(2, 270, 480);
    auto app = Headless(std::move(script));
    Scene scene;
    SceneLoop loop(*app, scene);

    const ObjectHandle canvas = scene.Create("canvas");
    scene.Get(canvas)->AddComponent<Canvas>();
    scene.Get(canvas)->AddComponent<CanvasScaler>();
    scene.Get(canvas)->AddComponent<GraphicRaycaster>();
    const ObjectHandle buttonObj = scene.Create("button", canvas);
    scene.Get(buttonObj)->AddComponent<RectTransform>();
    scene.Get(buttonObj)->AddComponent<Image>();
    int clicks = 0;
    scene.Get(buttonObj)->AddComponent<Button>().AddListener([&] { ++clicks; });

    int updates = 0;
    scene.Get(scene.Create("counter"))->AddComponent<Counter>().updates = &updates;
    float value = 0;
    // Linear over one second makes the value equal the scaled time elapsed: 0.25, 0.5, still 0.5
    // while frozen, then 0.75.
    scene.Tweens().To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 1).SetEase(EEase::Linear);
    const ObjectHandle doomed = scene.Create("doomed");

    app->Frame(0.25);
    EXPECT_EQ(scene.MainCamera().ScreenWidth(), 540) << "the camera follows the target size";
    EXPECT_EQ(updates, 1);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    scene.Destroy(doomed);
    app->Frame(0.25);
    EXPECT_EQ(clicks, 1) << "the scripted tap clicked the button in the middle";
    Time::SetScale(0);
    app->Frame(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-5f) << "time scale 0 freezes tweens";
    // Three after three frames: Update still runs at time scale 0, where tweens stand still.
    EXPECT_EQ(updates, 3);
    Time::SetScale(1);
    app->Frame(0.25);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST(SceneLoopTest, HoverFollowsThePointerInTheEventsPhase) {
    struct Hover : ComponentOf<Hover>, IPointerHoverHandler {
        std::vector<std::string>* log = nullptr;
        void OnPointerHoverEnter() override { log->push_back("enter"); }
        void OnPointerHoverExit() override { log->push_back("exit"); }
    };
    InputScript script;
    script.PointerMove(2, 270, 480).PointerMove(3, 10, 10);
    auto app = Headless(std::move(script));
    Scene scene;
    SceneLoop loop(*app, scene);
    scene.MainCamera().SetPosition({0, 0, -10});
    std::vector<std::string> log;
    const ObjectHandle tower = scene.Create("tower");
    // With the camera centred on the origin, the first pointer position falls inside this circle
    // of radius 0.5 and (10, 10) falls outside it.
    scene.Get(tower)->AddComponent<Collider2D>().SetCircle(0.5f);
    scene.Get(tower)->AddComponent<Hover>().log = &log;
    app->Frame(1.0 / 60);
    app->Frame(1.0 / 60);
    app->Frame(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
}

} // namespace
} // namespace Engine
