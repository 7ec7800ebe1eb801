/*
 * Builds the hint bubble from sprites and a world-space text canvas, and runs its pop-in. Build
 * leaves the body sprite on the panel's own object, the outline and tail under one art child and
 * the label under a scaled canvas. The body's alpha stands for the whole bubble: Alpha reads it
 * and SetAlpha copies a value to the other parts. ShowPanel resets the pose, then fades, moves and
 * grows the bubble in one sequence, whose handle in _sequence also answers whether a pop-in is
 * running.
 */
#include "game/World/Tutor/WorldGuidePanel.h"

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/ObjectTweens.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TweenRunner.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectTransform.h"

#include <functional>

namespace Game::World::Tutor {

namespace {

// Lowest order in the bubble's art: the outline lies at 0 above it, the body at 1 and the white of
// the tail at 2.
constexpr int BubbleSortingOrder = 50;
// The text is laid out in hundredths of a world unit, so the font is measured at a real pixel size.
constexpr float TextUnitsPerWorldUnit = 100.f;
constexpr Engine::Vec2 BubblePx{280.f, 130.f};
constexpr Engine::Color TextColor{0.13f, 0.15f, 0.2f, 1.f};

Engine::Sprite Shape(Engine::ESpriteShape shape, Engine::Vec2 sizePx, Engine::Color color) {
    Engine::Sprite s;
    s.name = "bubble";
    s.shape = shape;
    s.width = sizePx.x;
    s.height = sizePx.y;
    s.color = color;
    return s;
}

// `order` is relative to BubbleSortingOrder. SetAlpha reaches these parts as direct children of
// the art object, so a part nested deeper would not fade.
void AddPart(Engine::Scene& scene, Engine::ObjectHandle parent, const Engine::Sprite& sprite, Engine::Vec2 at,
             int order) {
    const Engine::ObjectHandle h = scene.Create("Part", parent);
    scene.Get(h)->SetLocalPosition({at, 0.f});
    auto& r = scene.Get(h)->AddComponent<Engine::SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetSortingOrder(BubbleSortingOrder + order);
}

} // namespace

WorldGuidePanel& WorldGuidePanel::Build(Engine::Scene& scene, Engine::ObjectHandle parent) {
    const Engine::ObjectHandle root = scene.Create("GuidePanel", parent);
    auto& body = scene.Get(root)->AddComponent<Engine::SpriteRenderer>();
    body.SetSprite(Shape(Engine::ESpriteShape::Quad, BubblePx, Engine::Color::White()));
    body.SetSortingOrder(BubbleSortingOrder + 1);

    // An outline behind the body and a tail pointing down at the tower.
    const Engine::ObjectHandle art = scene.Create("Art", root);
    constexpr Engine::Color Outline{0.2f, 0.22f, 0.28f, 1.f};
    // Half the body's height in world units at 100 px to the unit: 130 / 200 = 0.65.
    const float halfH = BubblePx.y / 200.f;
    // 8 px more in each direction, 288 by 138 around the same centre, shows as a rim of 4 px on
    // every side.
    AddPart(scene, art, Shape(Engine::ESpriteShape::Quad, BubblePx + Engine::Vec2{8.f, 8.f}, Outline), {}, 0);
    AddPart(scene, art, Shape(Engine::ESpriteShape::Diamond, {38.f, 44.f}, Outline), {0.f, -halfH - 0.02f},
            0);
    // The white diamond sits 0.04 higher than the dark one and is drawn over the body and the
    // outline, so the rim is broken where the tail joins and the two read as one shape.
    AddPart(scene, art, Shape(Engine::ESpriteShape::Diamond, {30.f, 36.f}, Engine::Color::White()),
            {0.f, -halfH + 0.02f}, 2);

    const Engine::ObjectHandle canvasObj = scene.Create("TextCanvas", root);
    Engine::SceneObject& canvas = *scene.Get(canvasObj);
    // The canvas is laid out in hundredths and shrunk here: its 258 by 116 rect covers 2.58 by
    // 1.16 world units, inside the 2.8 by 1.3 body.
    canvas.SetLocalScale({1.f / TextUnitsPerWorldUnit, 1.f / TextUnitsPerWorldUnit, 1.f});
    auto& c = canvas.AddComponent<Engine::Canvas>();
    c.SetMode(Engine::ECanvasMode::WorldSpace);
    c.SetSortingOrder(BubbleSortingOrder);
    canvas.AddComponent<Engine::RectTransform>().SetSizeDelta(BubblePx - Engine::Vec2{22.f, 14.f});
    const Engine::ObjectHandle text = scene.Create("Text", canvasObj);
    auto& rt = scene.Get(text)->AddComponent<Engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the text rect follow the canvas
    // rect, which is the width the label wraps to.
    rt.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rt.SetSizeDelta({0.f, 0.f});
    auto& label = scene.Get(text)->AddComponent<Engine::Label>();
    label.SetFontSize(21.f);
    label.SetColor(TextColor);
    label.SetWrap(true);
    label.SetAlignment(Engine::ETextAnchor::MiddleCenter);

    // The component comes last because its constructor takes the handles of the text and the art.
    auto& panel = scene.Get(root)->AddComponent<WorldGuidePanel>(text, art);
    return panel;
}

Engine::SpriteRenderer* WorldGuidePanel::Body() const {
    return Object().GetComponent<Engine::SpriteRenderer>();
}

Engine::Label* WorldGuidePanel::Label() const {
    auto* o = GetScene().Get(_text);
    return o ? o->GetComponent<Engine::Label>() : nullptr;
}

void WorldGuidePanel::SetText(std::string text) {
    if (auto* l = Label()) l->SetText(std::move(text));
}

const std::string& WorldGuidePanel::Text() const {
    // The result is a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    const auto* l = Label();
    return l ? l->Text() : none;
}

float WorldGuidePanel::Alpha() const {
    const auto* b = Body();
    return b ? b->GetColor().a : 0.f;
}

// Each renderer and the label hold a colour of their own, so the value is written to them one by
// one. Only alpha changes; the outline stays dark and the body white.
void WorldGuidePanel::SetAlpha(float alpha) {
    if (auto* b = Body()) b->SetColor(b->GetColor().WithAlpha(alpha));
    if (auto* l = Label()) l->SetAlpha(alpha);
    Engine::Scene& scene = GetScene();
    if (const auto* art = scene.Get(_art))
        for (Engine::ObjectHandle part : art->Children())
            if (auto* r = scene.Get(part) ? scene.Get(part)->GetComponent<Engine::SpriteRenderer>() : nullptr)
                r->SetColor(r->GetColor().WithAlpha(alpha));
}

void WorldGuidePanel::ShowPanel(Engine::Vec2 target) {
    // Killed before the pose is reset, so an older pop-in cannot write over the new start values.
    _sequence.Kill();
    Engine::Scene& scene = GetScene();
    Engine::SceneObject& self = Object();
    if (auto* b = Body()) b->SetColor({1.f, 1.f, 1.f, 0.f});
    SetAlpha(0.f);
    self.SetLocalScale({1.f, 1.f, 1.f});
    self.SetActive(true);
    // The tweens below are given end values only, so the start pose has to be on the object before
    // they run: scale 1, one unit above the target.
    self.SetPosition({target.x, target.y + 1.f, 0.f});

    Engine::TweenRunner& tweens = scene.Tweens();
    // The fade takes 0.8 * 0.7 = 0.56 s, so the text is readable while the bubble is still
    // settling for the rest of the 0.8 s.
    Engine::Tween fade = tweens.To<float>([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 1.f,
                                          _appearDuration * 0.7f);
    fade.SetLink(scene, Handle());
    Engine::Tween move = Engine::ObjectTweens::Move(scene, Handle(), {target, 0.f}, _appearDuration);
    move.SetEase(_moveEase);
    Engine::Tween scale =
        Engine::ObjectTweens::Scale(scene, Handle(), {ShownScale, ShownScale, 0.f}, _appearDuration);
    scale.SetEase(_scaleEase, _overshoot);

    Engine::Sequence seq = tweens.NewSequence();
    // Join starts the move and the scale together with the fade instead of after it.
    seq.Append(fade).Join(move).Join(scale);
    seq.SetLink(scene, Handle());
    const Engine::Tween mine = seq;
    // The callback clears _sequence only while it still holds this very sequence. A late kill of
    // an older one therefore leaves a newer pop-in's handle alone.
    seq.OnKill([this, mine] {
        if (_sequence == mine) _sequence = {};
    });
    _sequence = seq;
}

void WorldGuidePanel::Remap(const Engine::ObjectRemap& remap) {
    _text = remap(_text);
    _art = remap(_art);
}

} // namespace Game::World::Tutor
