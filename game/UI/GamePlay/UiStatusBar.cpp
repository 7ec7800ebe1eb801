/*
 * Keeps one slider per player id, cloned from an inactive template that Create builds, and moves
 * the values over time. AddPlayer must come first for an id; without a slider the setters do
 * nothing and the getters give 0. DOValue records start, target and duration, and Update then
 * advances the slider frame by frame. A Duration of 0 marks a slider at rest.
 */
#include "game/UI/GamePlay/UiStatusBar.h"

#include "engine/Scene/Scene.h"
#include "engine/Tween/Ease.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "game/UI/Common/UiFactory.h"

#include <algorithm>

namespace Game::UI::GamePlay {

using Common::UiFactory;
using Common::UiPlace;

UiStatusBar& UiStatusBar::Create(Engine::Scene& scene, Engine::ObjectHandle parent, int baseSortingOrder) {
    auto& frame =
        UiFactory::Shape(scene, parent, "UiStatusBar", {{0, 0}, {1, 0}, {0, 40}, {-64, 56}, {0.5f, 0}},
                         Common::EUiShape::RoundRect, Common::UiPalette::Panel);
    frame.SetRadius(14);
    Engine::SceneObject& o = frame.Object();
    auto& bar = o.AddComponent<UiStatusBar>();
    bar._baseSortingOrder = baseSortingOrder;
    bar._sliderMain = UiFactory::Rect(scene, o.Handle(), "SliderMain", UiPlace::Fill(8)).Handle();

    // The template: a slider over the whole bar whose fill is a plain image, with its own canvas.
    Engine::RectTransform& slider = UiFactory::Rect(scene, bar._sliderMain, "SliderPrefab", UiPlace::Fill());
    Engine::RectTransform& fill = UiFactory::Rect(scene, slider.Handle(), "Fill", UiPlace::Fill());
    fill.SetPivot({0, 0.5f});
    fill.Object().AddComponent<Engine::Image>().SetRaycastTarget(false);
    auto& s = slider.Object().AddComponent<Engine::Slider>();
    // The bar only displays: it is not interactable, and its fill takes no raycasts.
    s.SetInteractable(false);
    s.SetFillRect(fill.Handle());
    s.SetRange(0, 1);
    auto& canvas = slider.Object().AddComponent<Engine::Canvas>();
    // Each copy carries this canvas, which lets SetLayer order the players' sliders independently
    // of each other.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(baseSortingOrder);
    bar._sliderPrefab = slider.Handle();
    slider.Object().SetActive(false);
    return bar;
}

void UiStatusBar::Awake() {
    if (Engine::SceneObject* prefab = GetScene().Get(_sliderPrefab)) prefab->SetActive(false);
}

// Null has two causes: an unknown id, or an entry whose object is gone from the scene. HasPlayer
// looks at the entry alone, so it can be true in the second case.
Engine::SceneObject* UiStatusBar::SliderOf(int playerId) const {
    const auto it = _sliderPerPlayerId.find(playerId);
    return it == _sliderPerPlayerId.end() ? nullptr : GetScene().Get(it->second.Slider);
}

void UiStatusBar::AddPlayer(int playerId, Engine::Color color) {
    // A repeated id keeps its slider and its first colour; a new colour needs ClearPlayer first.
    if (HasPlayer(playerId)) return;
    Engine::Scene& scene = GetScene();
    const Engine::ObjectHandle copy = scene.Instantiate(_sliderPrefab, _sliderMain);
    _sliderPerPlayerId.emplace(playerId, SliderAnim{copy});
    Engine::SceneObject& o = *scene.Get(copy);
    o.SetName("Slider" + std::to_string(playerId));
    if (auto* slider = o.GetComponent<Engine::Slider>())
        if (auto* fill = scene.Get(slider->FillRect()))
            if (auto* image = fill->GetComponent<Engine::Image>()) image->SetColor(color);
    // Activated last, so the copy appears with its name and colour already set.
    o.SetActive(true);
}

void UiStatusBar::ClearPlayer(int playerId) {
    const auto it = _sliderPerPlayerId.find(playerId);
    if (it == _sliderPerPlayerId.end()) return;
    GetScene().Destroy(it->second.Slider);
    _sliderPerPlayerId.erase(it);
}

void UiStatusBar::Clear() {
    // The entries are dropped after the loop, because calling ClearPlayer here would erase the
    // element being iterated.
    for (const auto& [id, anim] : _sliderPerPlayerId)
        GetScene().Destroy(anim.Slider);
    _sliderPerPlayerId.clear();
}

void UiStatusBar::DOValue(int playerId, float value, float duration) {
    const auto it = _sliderPerPlayerId.find(playerId);
    if (it == _sliderPerPlayerId.end() || !SliderOf(playerId)) return;
    SliderAnim& anim = it->second;
    // Starts from the value shown now, so a new target in mid-animation causes no jump: a slider
    // on its way from 0.4 to 0.8 that has reached 0.7 goes on from 0.7.
    anim.From = Value(playerId);
    anim.To = value;
    anim.Elapsed = 0;
    anim.Duration = duration;
    // Update skips entries without a positive duration, so the target has to be applied here.
    if (duration <= 0) SetValue(playerId, value);
}

void UiStatusBar::SetValue(int playerId, float value) {
    const auto it = _sliderPerPlayerId.find(playerId);
    if (it == _sliderPerPlayerId.end()) return;
    // A value set outright ends a running animation.
    it->second.Duration = 0;
    if (Engine::SceneObject* o = SliderOf(playerId)) o->GetComponent<Engine::Slider>()->SetValue(value);
}

void UiStatusBar::Update() {
    const float dt = GetScene().DeltaTime();
    for (auto& [id, anim] : _sliderPerPlayerId) {
        if (anim.Duration <= 0) continue;
        anim.Elapsed += dt;
        // Capped at 1 so that a long frame lands on the target and not past it. From 0.2 to 0.6
        // over 0.5 s, after 0.25 s: t is 0.5, OutQuad gives 0.75 and the slider stands at 0.5.
        const float t = std::min(1.f, anim.Elapsed / anim.Duration);
        const float eased = Engine::Ease::Evaluate(Engine::EEase::OutQuad, t);
        if (Engine::SceneObject* o = GetScene().Get(anim.Slider))
            o->GetComponent<Engine::Slider>()->SetValue(anim.From + (anim.To - anim.From) * eased);
        // Back to rest, even if the slider's object was not found.
        if (t >= 1) anim.Duration = 0;
    }
}

void UiStatusBar::SetLayer(int playerId, int order, bool) {
    if (Engine::SceneObject* o = SliderOf(playerId))
        o->GetComponent<Engine::Canvas>()->SetSortingOrder(_baseSortingOrder + order);
}

float UiStatusBar::Value(int playerId) const {
    const Engine::SceneObject* o = SliderOf(playerId);
    return o ? o->GetComponent<Engine::Slider>()->Value() : 0.f;
}

// Undoes the base offset of SetLayer: with base 11, a canvas order of 13 reads as 2.
int UiStatusBar::Layer(int playerId) const {
    const Engine::SceneObject* o = SliderOf(playerId);
    return o ? o->GetComponent<Engine::Canvas>()->SortingOrder() - _baseSortingOrder : 0;
}

} // namespace Game::UI::GamePlay
