/*
 * Checks how UiText sizes a RectTransform from its Label, with and without limits. Each test gets
 * its own scene with one object carrying the three components. Expected sizes come from the
 * label's own measurements rather than fixed numbers, so a change of font metrics does not break
 * them.
 */
#include "uikit/Layouts/UiText.h"

#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using KestroUiKit::Layouts::UiText;

struct TextTest : ::testing::Test {
    Engine::Scene scene;
    Engine::SceneObject& object = *scene.Get(scene.Create("text"));
    Engine::RectTransform& rt = object.AddComponent<Engine::RectTransform>();
    Engine::Label& label = object.AddComponent<Engine::Label>();
    UiText& text = object.AddComponent<UiText>();
    const std::string sample = "several words that wrap when narrow";

    float W() const { return rt.Size().x; }
    float H() const { return rt.Size().y; }
};

TEST_F(TextTest, WithoutLimitsTheRectTakesThePreferredSize) {
    text.Set(sample);
    EXPECT_EQ(label.Text(), sample);
    EXPECT_FLOAT_EQ(W(), label.PreferredWidth());
    EXPECT_FLOAT_EQ(H(), label.PreferredHeight());
}

TEST_F(TextTest, WidthIsClampedFirstAndTheHeightFollowsTheWrap) {
    label.SetText(sample);
    const float narrow = label.PreferredWidth() / 3;
    const float wrapped = label.PreferredHeightFor(narrow);
    // If the sample did not wrap at a third of its width, the height check below could not tell a
    // wrapped height from a one-line one.
    ASSERT_GT(wrapped, label.PreferredHeight());
    text.SetWidthLimit(true, 0, narrow);
    // The ceiling of 10000 is there not to bite, so the height seen is the wrapped one.
    text.SetHeightLimit(true, 0, 10000);
    text.Resize();
    EXPECT_FLOAT_EQ(W(), narrow);
    EXPECT_FLOAT_EQ(H(), wrapped);
    text.SetHeightLimit(true, 0, wrapped / 2);
    text.Resize();
    EXPECT_FLOAT_EQ(H(), wrapped / 2);
}

TEST_F(TextTest, HeightAloneIsClampedWithinItsLimits) {
    label.SetText("x");
    const float h = label.PreferredHeight();
    text.SetHeightLimit(true, h * 2, h * 3);
    text.Set("x");
    EXPECT_FLOAT_EQ(H(), h * 2);
    EXPECT_FLOAT_EQ(W(), label.PreferredWidth());
    text.SetWidthLimit(true, 500, 600);
    text.Resize();
    EXPECT_FLOAT_EQ(W(), 500) << "a short text widened to the minimum";
}

} // namespace
