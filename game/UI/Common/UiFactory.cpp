/*
 * Creates the scene objects that UI screens are made of and later reads, writes or animates them
 * through handles. Rect makes the object with its RectTransform; Shape, Text and Button go through
 * it and add their own components to the same object. Builders return component references for
 * immediate setup, while the later helpers look the handle up on every call, so an object that is
 * gone yields null, an empty string or no effect.
 */
#include "game/UI/Common/UiFactory.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Buttons/UiButton.h"

#include <utility>

namespace Game::UI::Common {

Engine::RectTransform& UiFactory::Rect(Engine::Scene& scene, Engine::ObjectHandle parent, std::string name,
                                       const UiPlace& place) {
    const Engine::ObjectHandle h = scene.Create(std::move(name), parent);
    auto& rt = scene.Get(h)->AddComponent<Engine::RectTransform>();
    rt.SetAnchors(place.AnchorMin, place.AnchorMax);
    rt.SetPivot(place.Pivot);
    rt.SetAnchoredPosition(place.Position);
    rt.SetSizeDelta(place.Size);
    return rt;
}

UiShape& UiFactory::Shape(Engine::Scene& scene, Engine::ObjectHandle parent, std::string name,
                          const UiPlace& place, EUiShape shape, Engine::Color color) {
    auto& shapeRef = Rect(scene, parent, std::move(name), place).Object().AddComponent<UiShape>(shape, color);
    // Off by default so that decoration does not catch touches meant for what lies under it. A
    // shape that must block input, such as a dimmer, turns it back on after this call.
    shapeRef.SetRaycastTarget(false);
    return shapeRef;
}

Engine::Label& UiFactory::Text(Engine::Scene& scene, Engine::ObjectHandle parent, std::string name,
                               const UiPlace& place, float fontSize, Engine::ETextAnchor alignment) {
    auto& label = Rect(scene, parent, std::move(name), place).Object().AddComponent<Engine::Label>();
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(UiPalette::Text);
    label.SetRaycastTarget(false);
    return label;
}

KestroUiKit::Buttons::UiButton& UiFactory::Button(Engine::Scene& scene, Engine::ObjectHandle parent,
                                                  std::string name, const UiPlace& place,
                                                  Engine::Color color) {
    // Goes through Rect and not Shape, because Shape would turn off the raycast target that the
    // face needs to take touches.
    Engine::SceneObject& o = Rect(scene, parent, std::move(name), place).Object();
    auto& face = o.AddComponent<UiShape>(EUiShape::RoundRect, color);
    // A quarter of the height: a button 170 high gets corners of 42.5. Size is a size delta, so
    // this is the real height only where both anchors share the same y.
    face.SetRadius(place.Size.y * 0.25f);
    face.SetSecondary({1, 1, 1, 0.85f});
    face.SetOutline(5);
    auto& button = o.AddComponent<KestroUiKit::Buttons::UiButton>();
    // A press darkens the face, so a touch is seen to land.
    button.SetTransition(Engine::ETransition::ColorTint);
    return button;
}

KestroUiKit::Buttons::UiButton*
UiFactory::ButtonAt(const Engine::Scene& scene, std::span<const Engine::ObjectHandle> buttons, int index) {
    // Negative values must be turned away before the cast to size_t below, which would make them
    // huge indexes.
    if (index < 0 || index >= static_cast<int>(buttons.size())) return nullptr;
    const Engine::SceneObject* o = scene.Get(buttons[static_cast<std::size_t>(index)]);
    return o ? o->GetComponent<KestroUiKit::Buttons::UiButton>() : nullptr;
}

std::string UiFactory::TextOf(const Engine::Scene& scene, Engine::ObjectHandle label) {
    const Engine::SceneObject* o = scene.Get(label);
    const auto* text = o ? o->GetComponent<Engine::Label>() : nullptr;
    return text ? text->Text() : std::string();
}

void UiFactory::SetText(const Engine::Scene& scene, Engine::ObjectHandle label, std::string text) {
    const Engine::SceneObject* o = scene.Get(label);
    if (auto* l = o ? o->GetComponent<Engine::Label>() : nullptr) l->SetText(std::move(text));
}

Engine::Tween UiFactory::TweenFloat(Engine::Scene& scene, Engine::ObjectHandle object,
                                    float (*get)(const Engine::SceneObject&),
                                    void (*set)(Engine::SceneObject&, float), float end, float duration) {
    // The tween outlives this call, so its lambdas keep a scene pointer and a handle and look the
    // object up at each step. The scene itself must outlive the tween.
    Engine::Scene* s = &scene;
    return scene.Tweens()
        .To<float>(
            [s, object, get] {
                const Engine::SceneObject* o = s->Get(object);
                return o ? get(*o) : 0.f;
            },
            [s, object, set](float v) {
                if (Engine::SceneObject* o = s->Get(object)) set(*o, v);
            },
            end, duration)
        .SetLink(scene, object);
}

float UiFactory::ScaleX(const Engine::SceneObject& o) {
    return o.LocalScale().x;
}

void UiFactory::SetScaleX(Engine::SceneObject& o, float x) {
    // Only one axis is replaced, so a ScaleX tween and a ScaleY tween can run on the same object
    // without undoing each other.
    const Engine::Vec3 s = o.LocalScale();
    o.SetLocalScale({x, s.y, s.z});
}

float UiFactory::ScaleY(const Engine::SceneObject& o) {
    return o.LocalScale().y;
}

void UiFactory::SetScaleY(Engine::SceneObject& o, float y) {
    const Engine::Vec3 s = o.LocalScale();
    o.SetLocalScale({s.x, y, s.z});
}

} // namespace Game::UI::Common
