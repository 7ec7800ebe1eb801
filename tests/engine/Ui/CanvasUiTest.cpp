/*
 * Builds small canvases in a scene and checks layout, pointer input, text and drawing against
 * positions worked out by hand. The fixture supplies the scene, one canvas with a scaler and
 * raycaster, and an event system that is fed one frame of pointer state at a time. Layout is given
 * in canvas units, while pointer positions and screen bounds are in pixels, so most numbers are
 * halved on the way. Pointer and screen positions count up from the bottom, whereas pixels read
 * from a rendered target count down from the top.
 */
#include "engine/Render/SceneRenderer.h"
#include "engine/Render/SoftwareCanvas.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectMask.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RichText.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/UiDrawList.h"
#include "engine/Ui/UiEventSystem.h"
#include "engine/Ui/UiRenderer.h"
#include "engine/Ui/UiTweens.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

// A 540 x 960 window with a 1080-wide reference canvas: one canvas unit is half a pixel.
struct UiFixture : ::testing::Test {
    Scene scene;
    ObjectHandle canvas;
    UiEventSystem events;

    // The scaler turns 540 pixels over 1080 reference units into a factor of 0.5, so the canvas is
    // 1080 x 1920 units and its centre is at pixel (270, 480).
    UiFixture() {
        scene.MainCamera().SetScreenSize(540, 960);
        canvas = scene.Create("canvas");
        scene.Get(canvas)->AddComponent<Canvas>();
        scene.Get(canvas)->AddComponent<CanvasScaler>();
        scene.Get(canvas)->AddComponent<GraphicRaycaster>();
    }
    RectTransform& Rt(ObjectHandle parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
                      const char* name = "rt") {
        // The RectTransform goes on a new child object, so nesting follows from the parent handle
        // that is passed in.
        const ObjectHandle h = scene.Create(name, parent);
        auto& rt = scene.Get(h)->AddComponent<RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetAnchoredPosition(pos);
        rt.SetSizeDelta(size);
        return rt;
    }
    Image& Img(ObjectHandle parent, Vec2 pos, Vec2 size, const char* name = "img") {
        // Both anchors sit at the parent's centre, so pos is the offset from there and size is the
        // full size, with no stretching.
        RectTransform& rt = Rt(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size, name);
        return rt.Object().AddComponent<Image>();
    }
    void Click(Vec2 at) {
        // Two frames: the button goes down and is held, then it is released at the same spot.
        events.Process(scene, {true, false, true, at});
        events.Process(scene, {false, true, false, at});
    }
};

TEST_F(UiFixture, AnchorsPivotAndSizeDeltaPlaceRectsInScaledScreenPixels) {
    EXPECT_FLOAT_EQ(scene.Get(canvas)->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    // Stretched across the top, 200 units tall, inset 100 units on each side.
    RectTransform& bar = Rt(canvas, {0, 1}, {1, 1}, {0, -100}, {-200, 200});
    // With stretched anchors the size delta is added to the parent's width: 1080 - 200 = 880. The
    // height has no stretch, so it is the plain 200.
    EXPECT_EQ(bar.Size(), (Vec2{880, 200}));
    // In units the bar covers x 100 to 980 and y 1720 to 1920. Halved, that is 50, 860, 440 and
    // 100.
    EXPECT_EQ(bar.ScreenBounds(), (Rect{50, 860, 440, 100}));
    // A child pinned to the bar's right edge with its pivot there.
    RectTransform& icon = Rt(bar.Handle(), {1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 100});
    // The pivot is the point held at the anchor. With it on the right edge, the icon reaches 100
    // units to the left of x 980: 880 to 980, or 440 to 490 in pixels.
    icon.SetPivot({1, 0.5f});
    EXPECT_EQ(icon.ScreenBounds(), (Rect{440, 885, 50, 50}));
    // Scale and rotation come from the object: a mirrored child keeps its bounds.
    icon.Object().SetLocalScale({-1, 1, 1});
    // The negative scale flips around the pivot at pixel 490, so the same 50 pixels now lie to its
    // right.
    EXPECT_EQ(icon.ScreenBounds(), (Rect{490, 885, 50, 50}));
    // Axis 0 is the width.
    icon.SetSizeWithCurrentAnchors(0, 300);
    EXPECT_FLOAT_EQ(icon.Size().x, 300);
    // A wider window keeps the reference width: more canvas units fit in height.
    scene.MainCamera().SetScreenSize(1080, 1920);
    // The factor is now 1, so the bar's pixels equal its units.
    EXPECT_EQ(bar.ScreenBounds(), (Rect{100, 1720, 880, 200}));
}

TEST_F(UiFixture, RaycastsHitTheTopmostTargetInDrawOrder) {
    // Made before the other image and under the same parent, so it is drawn first and lies below.
    Image& under = Img(canvas, {0, 0}, {400, 400}, "under");
    Image& over = Img(canvas, {0, 0}, {200, 200}, "over");
    const Vec2 mid{270, 480};
    EXPECT_EQ(events.Raycast(scene, mid), over.Handle());
    // 75 pixels are 150 units, which is outside the upper image's half width of 100 but inside the
    // lower one's 200.
    EXPECT_EQ(events.Raycast(scene, {270 + 75, 480}), under.Handle());
    over.SetRaycastTarget(false);
    EXPECT_EQ(events.Raycast(scene, mid), under.Handle());
    // A second canvas with a higher sorting order lies above the first.
    const ObjectHandle top = scene.Create("top");
    scene.Get(top)->AddComponent<Canvas>().SetSortingOrder(5);
    scene.Get(top)->AddComponent<CanvasScaler>();
    auto& raycaster = scene.Get(top)->AddComponent<GraphicRaycaster>();
    Image& popup = Img(top, {0, 0}, {100, 100}, "popup");
    EXPECT_EQ(events.Raycast(scene, mid), popup.Handle());
    raycaster.SetEnabled(false);
    // The popup is still topmost, but without its raycaster it is passed over and the hit falls to
    // the first canvas.
    EXPECT_EQ(events.Raycast(scene, mid), under.Handle()) << "no raycaster: the canvas is deaf";
    scene.Get(canvas)->GetComponent<Canvas>()->SetEnabled(false);
    // With the first canvas disabled and the second one deaf, nothing is left to hit, and the
    // handle comes back unset.
    EXPECT_FALSE(events.Raycast(scene, mid).IsSet());
}

TEST_F(UiFixture, MasksClipTargets) {
    RectTransform& viewport = Rt(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    viewport.Object().AddComponent<RectMask>();
    Image& content = Img(viewport.Handle(), {0, 0}, {800, 800});
    // The content is 400 pixels wide and the mask only 100, centred on the same point, so its
    // middle can be hit through the mask.
    EXPECT_EQ(events.Raycast(scene, {270, 480}), content.Handle());
    EXPECT_FALSE(events.Raycast(scene, {270 + 100, 480}).IsSet()) << "outside the mask";
    viewport.Object().GetComponent<RectMask>()->SetEnabled(false);
    // The point 100 pixels to the right is outside the mask's 50 but within the content's 200, so
    // it counts again once the mask is off.
    EXPECT_EQ(events.Raycast(scene, {270 + 100, 480}), content.Handle());
}

TEST_F(UiFixture, ButtonsClickOnPressAndReleaseOverThemWhileInteractable) {
    Image& img = Img(canvas, {0, 0}, {200, 200});
    auto& button = img.Object().AddComponent<Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    const Vec2 on{270, 480};
    const Vec2 off{10, 10};
    Click(on);
    EXPECT_EQ(clicks, 1);
    // A press alone must not click. It only marks the button as pressed until the release decides.
    events.Process(scene, {true, false, true, on});
    EXPECT_TRUE(button.IsPressed());
    // The release clears the pressed state even though the pointer is no longer over the button.
    events.Process(scene, {false, true, false, off});
    EXPECT_EQ(clicks, 1) << "released elsewhere";
    EXPECT_FALSE(button.IsPressed());
    events.Process(scene, {true, true, false, on}); // press and release in one frame
    EXPECT_EQ(clicks, 2);
    button.SetInteractable(false);
    Click(on);
    EXPECT_EQ(clicks, 2);
    button.SetInteractable(true);
    button.RemoveAllListeners();
    Click(on);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiFixture, ADragTakenByAParentCancelsTheClick) {
    // Writes each drag event to a log owned by the test, which must be set before the first event
    // arrives.
    struct Dragger : ComponentOf<Dragger>, IDragHandler {
        std::vector<std::string>* log = nullptr;
        void OnBeginDrag(const PointerEventData&) override { log->push_back("begin"); }
        void OnDrag(const PointerEventData& e) override {
            // Only the vertical movement is noted, cut to whole pixels.
            log->push_back("drag " + std::to_string(static_cast<int>(e.delta.y)));
        }
        void OnEndDrag(const PointerEventData&) override { log->push_back("end"); }
    };
    std::vector<std::string> log;
    Image& area = Img(canvas, {0, 0}, {600, 600}, "scroll");
    area.Object().AddComponent<Dragger>().log = &log;
    // Lies on top of the area and takes the press, but has no drag handler, so the drag goes up to
    // its parent.
    Image& item = Img(area.Handle(), {0, 0}, {200, 200}, "item");
    auto& button = item.Object().AddComponent<Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    events.Process(scene, {true, false, true, {270, 480}});
    events.Process(scene, {false, false, true, {270, 485}}); // under the threshold
    // 20 pixels from the press, which is enough to begin the drag. The button is still held down
    // here, so losing its pressed state comes from the drag and not from a release.
    events.Process(scene, {false, false, true, {270, 500}});
    EXPECT_FALSE(button.IsPressed()) << "the button let go when the drag began";
    events.Process(scene, {false, true, false, {270, 500}});
    EXPECT_EQ(clicks, 0);
    // The delta runs from the previous frame, 500 - 485 = 15, and not from the press, which would
    // give 20. Begin and the first drag arrive in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "drag 15", "end"}));
}

TEST_F(UiFixture, SliderValueMovesTheFillAnchor) {
    RectTransform& bar = Rt(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40});
    bar.Object().AddComponent<Image>();
    // Stretched over the whole bar with no size delta, so moving its right anchor alone sets its
    // width.
    RectTransform& fill = Rt(bar.Handle(), {0, 0}, {1, 1}, {0, 0}, {0, 0}, "fill");
    auto& slider = bar.Object().AddComponent<Slider>();
    slider.SetFillRect(fill.Handle());
    std::vector<float> seen;
    slider.AddListener([&](float v) { seen.push_back(v); });
    slider.SetValue(0.25f);
    EXPECT_EQ(fill.AnchorMax(), (Vec2{0.25f, 1}));
    // A quarter of 400 units is 100 units, or 50 pixels.
    EXPECT_FLOAT_EQ(fill.ScreenBounds().width, 50);
    slider.SetValue(3);
    // Values above 1 are clamped, and the listener gets the clamped 1 as well, as the list below
    // shows.
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    // Pressing at three quarters of the bar sets 0.75.
    events.Process(scene, {true, false, true, {170 + 150, 480}});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1, 0.75f}));
}

// A text with the runs expected from it. The flag in a span is true where a tag gave the colour.
struct RichCase {
    const char* text;
    std::vector<TextSpan> spans;
};

TEST(RichTextTest, ColourTagsSplitRunsAndAnythingElseStaysText) {
    const Color w = Color::White();
    const Color red = *Color::FromHex("#FF0000");
    const Color blue = *Color::FromHex("#0000FF");
    // Closing an inner tag returns to the outer colour, and a tag left open runs to the end of the
    // text. A colour that is not a hex code makes the tag plain text, and then its closing tag
    // stays visible too. Empty text gives no runs at all.
    const std::vector<RichCase> cases = {
        {"plain", {{"plain", w, false}}},
        {"a <color=#FF0000>b</color> c", {{"a ", w, false}, {"b", red, true}, {" c", w, false}}},
        {"<color=#FF0000>x<color=#0000FF>y</color>z</color>",
         {{"x", red, true}, {"y", blue, true}, {"z", red, true}}},
        {"<color=red>x</color>", {{"<color=red>x</color>", w, false}}},
        {"<b>bold</b> 1 < 2", {{"<b>bold</b> 1 < 2", w, false}}},
        {"<color=#FF0000>open", {{"open", red, true}}},
        {"", {}},
    };
    for (const RichCase& c : cases)
        EXPECT_EQ(RichText::Parse(c.text, w), c.spans) << c.text;
    EXPECT_EQ(RichText::Strip("<color=#112233>50</color>%"), "50%");
}

// Escaped text shows exactly as given, tags and all, inside a coloured run too.
TEST(RichTextTest, EscapedTextShowsItsTagsAsText) {
    const Color red = *Color::FromHex("#FF0000");
    // Includes a closing tag, which would end the red run early if it were not escaped, and
    // brackets that form no colour tag.
    for (const std::string raw :
         {"<color=#00FF00>green</color>", "</color> closes", "a <lt> b", "<<>", "plain"}) {
        const std::string shown = "<color=#FF0000>" + RichText::Escape(raw) + "</color>";
        const std::vector<TextSpan> spans = RichText::Parse(shown, Color::White());
        // More than one run would mean that part of the raw text was still read as a tag. The
        // assert also protects the access to the first run.
        ASSERT_EQ(spans.size(), 1u) << raw;
        EXPECT_EQ(spans[0], (TextSpan{raw, red, true})) << raw;
    }
}

TEST_F(UiFixture, LabelsMeasureAndWrapTheirTextWithoutTags) {
    RectTransform& rt = Rt(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
    auto& label = rt.Object().AddComponent<Label>();
    label.SetFontSize(40);
    label.SetText("hello");
    const float plain = label.PreferredWidth();
    label.SetText("<color=#FF0000>hello</color>");
    EXPECT_FLOAT_EQ(label.PreferredWidth(), plain) << "tags take no room";
    label.SetText("hello hello hello hello");
    const float oneLine = label.PreferredHeight();
    EXPECT_GT(label.PreferredWidth(), 3 * plain);
    // The extra unit keeps rounding from pushing the last word onto a second line.
    EXPECT_FLOAT_EQ(label.PreferredHeightFor(label.PreferredWidth() + 1), oneLine);
    // Two words need more than twice the width of one, so a width of 1.5 words holds just one per
    // line, and four words make four lines.
    EXPECT_FLOAT_EQ(label.PreferredHeightFor(plain * 1.5f), 4 * oneLine) << "one word per line";
    // Empty text takes no height, not even that of one line.
    label.SetText("");
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 0);
}

TEST_F(UiFixture, CanvasesDrawOverTheWorldInTheirColours) {
    SoftwareCanvas target(540, 960);
    SceneRenderer renderer(target.Renderer());
    renderer.SetClearColor(Color::Black());
    const Color green{0.1f, 0.8f, 0.2f, 1};
    Image& panel = Img(canvas, {0, 0}, {400, 400});
    panel.SetColor(green);
    // Sits 600 units above the centre, which is 300 pixels up, and has a radius of 50 pixels.
    Image& ring = Img(canvas, {0, 600}, {200, 200});
    Sprite s;
    s.shape = ESpriteShape::Circle;
    ring.SetSprite(s);
    ring.SetColor(Color{0.9f, 0.1f, 0.1f, 1});
    UiRenderer ui;
    // The world is rendered first so that the canvases cover it, and the pixels are read once the
    // frame has ended.
    renderer.RenderWorld(scene);
    ui.Render(scene, renderer);
    renderer.EndFrame();
    // SDL rows run down: the panel's centre is the window's centre.
    const Color mid = target.Pixel(270, 480);
    EXPECT_NEAR(mid.g, 0.8f, 0.05f);
    EXPECT_NEAR(mid.r, 0.1f, 0.05f);
    // Rows count down, so 300 pixels up is row 480 - 300 = 180, the centre of the circle.
    const Color circle = target.Pixel(270, 480 - 300);
    EXPECT_NEAR(circle.r, 0.9f, 0.05f);
    // 48 pixels across and 48 down is inside the 100-pixel square, but about 68 from the centre,
    // so it lies outside the radius of 50.
    EXPECT_NEAR(target.Pixel(270 + 48, 480 - 300 + 48).r, 0, 0.05f) << "a circle leaves its corners empty";
    // Near the corner of the window nothing is drawn, so the clear colour must show.
    EXPECT_NEAR(target.Pixel(5, 5).g, 0, 0.05f);
}

} // namespace
} // namespace Engine

namespace Engine {
namespace {

TEST_F(UiFixture, ColourTagsTintTheirRunsWhenDrawn) {
    SoftwareCanvas target(540, 960);
    SceneRenderer renderer(target.Renderer());
    // Without a font no glyph would be drawn, and the counts below would fail for a reason
    // unrelated to colour.
    if (!renderer.Text().Available()) GTEST_SKIP() << "no DejaVu font here";
    renderer.SetClearColor(Color::Black());
    // Spans the window's width and is 400 units tall, which is 200 pixels around row 480: the rows
    // 380 to 579 scanned below.
    RectTransform& rt = Rt(canvas, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 400});
    auto& label = rt.Object().AddComponent<Label>();
    label.SetFontSize(200);
    label.SetColor(Color{0.1f, 0.9f, 0.1f, 1});
    label.SetAlignment(ETextAnchor::MiddleLeft);
    label.SetText("MM<color=#FF0000>MM</color>");
    UiRenderer ui;
    renderer.RenderWorld(scene);
    ui.Render(scene, renderer);
    renderer.EndFrame();
    int green = 0, red = 0;
    for (int y = 380; y < 580; ++y)
        for (int x = 0; x < 540; ++x) {
            const Color c = target.Pixel(x, y);
            // A pixel on the wrong side costs 1000, so a few misplaced ones outweigh many good
            // ones. The green and red ranges overlap between 150 and 270, because the exact width
            // of the glyphs depends on the font.
            if (c.g > 0.7f && c.r < 0.3f) green += x < 270 ? 1 : -1000;
            if (c.r > 0.7f && c.g < 0.3f) red += x >= 150 ? 1 : -1000;
        }
    EXPECT_GT(green, 100) << "plain run on the left in the label's colour";
    EXPECT_GT(red, 100) << "tagged run after it in red";
}

} // namespace
} // namespace Engine

namespace Engine {
namespace {

TEST_F(UiFixture, UiTweensDriveRectsAndAlphaAndStopWithTheirObject) {
    RectTransform& rt = Rt(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    Image& img = rt.Object().AddComponent<Image>();
    UiTweens::AnchoredPositionY(rt, 50, 1).SetEase(EEase::Linear);
    UiTweens::SizeDelta(rt, {300, 100}, 1).SetEase(EEase::Linear);
    Tween fade = UiTweens::Fade(img, 0, 1).SetEase(EEase::Linear);
    scene.Tweens().Step(0.5f);
    // Halfway from 0 to 50 is 25, and x is left alone because only y is tweened. The width
    // likewise stands at 200, between 100 and 300.
    EXPECT_EQ(rt.AnchoredPosition(), (Vec2{0, 25}));
    EXPECT_EQ(rt.SizeDelta(), (Vec2{200, 100}));
    EXPECT_FLOAT_EQ(img.Alpha(), 0.5f);
    scene.Destroy(rt.Handle());
    scene.Tweens().Step(0.1f);
    EXPECT_FALSE(fade.IsActive());
    // All three tweens are tied to the object, so none is left once a step has followed its
    // destruction.
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0);
}

} // namespace
} // namespace Engine

namespace Engine {
namespace {

// Expand keeps the whole reference area on the canvas whatever the window's shape.
TEST(CanvasScalerTest, ExpandFitsTheReferenceAreaAtEveryShape) {
    CanvasScaler scaler;
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetExpand(true);
    // Both ratios are equal here: 540 / 1080 and 960 / 1920 are 0.5. In the other shapes expand
    // takes the smaller one, 1 against 1.25 for the phone.
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(540, 960), 0.5f);
    // A tall phone: width decides, the canvas is taller than the reference.
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(1080, 2400), 1.f);
    // A tablet: height decides, the canvas is wider than the reference.
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(1536, 2048), 2048.f / 1920.f);
    scaler.SetExpand(false);
    // Without expand only the width counts, giving about 1.42. The smaller 1.07 from the height
    // was used above, so that the full 1920 units still fit.
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(1536, 2048), 1536.f / 1080.f);
}

// A disabled canvas hides nested canvases that sort on their own as well.
TEST_F(UiFixture, ADisabledCanvasHidesTheSortedCanvasesUnderIt) {
    const ObjectHandle screen = scene.Create("screen", canvas);
    auto& screenCanvas = scene.Get(screen)->AddComponent<Canvas>();
    // Sorting on its own takes a canvas out of its parent's order, but must not take it out of its
    // parent's visibility.
    screenCanvas.SetOverrideSorting(true);
    const ObjectHandle nested = scene.Create("nested", screen);
    auto& nestedCanvas = scene.Get(nested)->AddComponent<Canvas>();
    nestedCanvas.SetOverrideSorting(true);
    nestedCanvas.SetSortingOrder(5);
    RectTransform& rt = Rt(nested, {0, 0}, {1, 1}, {}, {});
    rt.Object().AddComponent<Image>();
    UiDrawList list;
    list.Build(scene);
    // Only the image makes an entry. The three canvases draw nothing themselves.
    EXPECT_EQ(list.Entries().size(), 1u);
    // The nested canvas and its image stay enabled. Only the canvas between them and the root is
    // switched off.
    screenCanvas.SetEnabled(false);
    // Building again replaces the earlier entries, so the same list can be used for both checks.
    list.Build(scene);
    EXPECT_TRUE(list.Entries().empty());
}

} // namespace
} // namespace Engine
