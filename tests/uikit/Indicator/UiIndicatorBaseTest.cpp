/*
 * Tests a marker that bobs up and down only while two conditions hold: Turn(true) has asked for it
 * and OnShow has made it available. Either may come first, and losing the wish hides the object
 * and pauses the motion.
 */
#include "uikit/Indicator/UiIndicatorBase.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

class Marker : public Engine::ComponentOf<Marker, KestroUiKit::Indicator::UiIndicatorBase> {
public:
    using UiIndicatorBase::Turn;
};

struct IndicatorTest : ::testing::Test {
    Engine::Scene scene;
    Engine::SceneObject& object = *scene.Get(scene.Create("marker"));
    Engine::RectTransform& rt = object.AddComponent<Engine::RectTransform>();
    Marker& marker = object.AddComponent<Marker>();

    // x = 3 must survive, since only y is animated: from 100 up to 150 in 0.4 s and back in
    // another 0.4 s.
    IndicatorTest() { rt.SetAnchoredPosition({3, 100}); }
    float Y() const { return rt.AnchoredPosition().y; }
};

TEST_F(IndicatorTest, WishWhileHiddenStartsOnShow) {
    marker.Turn(true);
    scene.Tweens().Step(0.4f);
    EXPECT_EQ(Y(), 100) << "not available yet: only the wish is kept";
    marker.OnShow();
    EXPECT_TRUE(object.ActiveSelf());
    scene.Tweens().Step(0.4f);
    EXPECT_FLOAT_EQ(Y(), 150);
    EXPECT_EQ(rt.AnchoredPosition().x, 3);
    scene.Tweens().Step(0.4f);
    EXPECT_FLOAT_EQ(Y(), 100);
}

TEST_F(IndicatorTest, OffPausesAndHidesOnRestartsFromTheBeginning) {
    marker.OnShow();
    EXPECT_FALSE(object.ActiveSelf()) << "shown holder, but the marker is not wanted";
    marker.Turn(true);
    scene.Tweens().Step(0.2f);
    const float paused = Y();
    EXPECT_GT(paused, 100);
    marker.Turn(false);
    EXPECT_FALSE(object.ActiveSelf());
    scene.Tweens().Step(0.2f);
    EXPECT_EQ(Y(), paused);
    marker.OnHide();
    marker.Turn(true); // recorded only
    EXPECT_FALSE(object.ActiveSelf());
    marker.OnShow();
    EXPECT_FLOAT_EQ(Y(), 100) << "restart rewinds to the bottom";
    // A resumed animation would already be on its way down after 0.4 s; reaching 150 proves a
    // restart.
    scene.Tweens().Step(0.4f);
    EXPECT_FLOAT_EQ(Y(), 150);
}

TEST_F(IndicatorTest, DestroyStopsTheAnimation) {
    marker.Turn(true);
    marker.OnShow();
    EXPECT_GT(scene.Tweens().ActiveCount(), 0);
    scene.Destroy(object.Handle());
    // Destruction is deferred, so it must be flushed before the tween count can be expected to
    // drop.
    scene.FlushDestroyed();
    scene.Tweens().Step(0.4f);
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0);
}

} // namespace
