/*
 * Builds and drives a hint panel with text and a finger that pulses through a looping tween.
 * Create lays out both parts and keeps their handles, Init hides them, and the position setters
 * place a part and then show it. Positions come in as window pixels and are converted to canvas
 * units on the way. ResetAll stops the animation and hides both parts.
 */
#include "game/UI/Tutor/UiTutorScreen.h"

#include "engine/Scene/Scene.h"
#include "engine/Tween/ObjectTweens.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TweenRunner.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectTransform.h"
#include "game/UI/Common/UiFactory.h"

namespace Game::UI::Tutor {

using Common::EUiShape;
using Common::UiFactory;
using Common::UiPalette;
using Common::UiPlace;

namespace {

constexpr int TutorSortingOrder = 40;
// Placed by window position: anchored at the bottom-left corner, centred on the point.
Common::UiPlace AtPoint(Engine::Vec2 size) {
    return {{0.f, 0.f}, {0.f, 0.f}, {}, size, {0.5f, 0.5f}};
}

} // namespace

UiTutorScreen& UiTutorScreen::Create(Engine::Scene& scene, Engine::ObjectHandle parent) {
    Engine::SceneObject& root = *scene.Get(scene.Create("UiTutorScreen", parent));
    auto& screen = root.AddComponent<UiTutorScreen>();
    screen.SetupCanvas(TutorSortingOrder);

    auto& panel = UiFactory::Shape(scene, root.Handle(), "GuidePanel", AtPoint({640, 220}),
                                   EUiShape::RoundRect, UiPalette::Panel);
    panel.SetSecondary(UiPalette::Outline);
    panel.SetOutline(4);
    // The shape lets touches through, so it doesn't block the UI it lies over.
    panel.SetRaycastTarget(false);
    screen._guidePanelRect = panel.Handle();
    auto& text = UiFactory::Text(scene, panel.Handle(), "Text", UiPlace::Fill(24), 40);
    text.SetWrap(true);
    screen._textGuidePanel = text.Handle();

    auto& finger = UiFactory::Shape(scene, root.Handle(), "Finger", AtPoint({120, 120}), EUiShape::Circle,
                                    UiPalette::Steel);
    finger.SetSecondary(UiPalette::Outline);
    finger.SetOutline(6);
    finger.SetRaycastTarget(false);
    screen._finger = finger.Handle();
    return screen;
}

void UiTutorScreen::Init(ICtxForUi&) {
    SetActive(_guidePanelRect, false);
    SetActive(_finger, false);
}

void UiTutorScreen::SetActive(Engine::ObjectHandle h, bool active) {
    if (auto* o = GetScene().Get(h)) o->SetActive(active);
}

// Does nothing when the handle finds no object or the object has no rect. The anchored position
// counts from the parent's bottom-left corner, as both parts were created with AtPoint.
void UiTutorScreen::Place(Engine::ObjectHandle h, Engine::Vec2 position) {
    Engine::Scene& scene = GetScene();
    auto* o = scene.Get(h);
    auto* rt = o ? o->GetComponent<Engine::RectTransform>() : nullptr;
    if (!rt) return;
    // Canvas units are the root canvas's: window pixels over its scale.
    float k = 1.f;
    // The search starts at this screen and climbs past nested canvases, the screen's own included
    // if it isn't the root, until it meets the root canvas. If there is none, the scale stays 1
    // and pixels are used as they are.
    for (const Engine::SceneObject* p = &Object(); p; p = scene.Get(p->Parent()))
        if (const auto* canvas = p->GetComponent<Engine::Canvas>(); canvas && canvas->IsRoot()) {
            // A scale of zero or less is replaced by 1, which keeps the division below finite.
            k = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
            break;
        }
    // At a scale of 0.5, the pixel position (300, 200) becomes (600, 400) in canvas units.
    rt->SetAnchoredPosition(position * (1.f / k));
}

void UiTutorScreen::SetTextGuidePanel(std::string text) {
    auto* o = GetScene().Get(_textGuidePanel);
    if (auto* label = o ? o->GetComponent<Engine::Label>() : nullptr) label->SetText(std::move(text));
}

// An empty string also stands for a label that no longer exists.
std::string UiTutorScreen::TextGuidePanel() const {
    const auto* o = GetScene().Get(_textGuidePanel);
    const auto* label = o ? o->GetComponent<Engine::Label>() : nullptr;
    return label ? label->Text() : std::string();
}

void UiTutorScreen::SetPosGuidePanel(Engine::Vec2 position) {
    Place(_guidePanelRect, position);
    SetActive(_guidePanelRect, true);
}

void UiTutorScreen::SetPosFingerAndPulseAnim(Engine::Vec2 position) {
    // The old pulse has to go first, or two tweens would drive the finger's scale at once.
    _animationSequence.Kill();
    Engine::Scene& scene = GetScene();
    Place(_finger, position);
    SetActive(_finger, true);
    // Each round starts and ends at the low scale, 0.9 up to 1.1 and back in two halves of 0.5
    // seconds, so the one-second loop repeats without a jump.
    scene.Get(_finger)->SetLocalScale({PulseLow, PulseLow, 1.f});
    Engine::Sequence pulse = scene.Tweens().NewSequence();
    pulse.Append(Engine::ObjectTweens::Scale(scene, _finger, {PulseHigh, PulseHigh, 1.f}, PulseHalfSeconds)
                     .SetEase(Engine::EEase::InOutSine));
    pulse.Append(Engine::ObjectTweens::Scale(scene, _finger, {PulseLow, PulseLow, 1.f}, PulseHalfSeconds)
                     .SetEase(Engine::EEase::InOutSine));
    pulse.SetLoops(-1);
    // Ties the endless loop to the finger object; apart from that, it runs until the next position
    // call or ResetAll kills it.
    pulse.SetLink(scene, _finger);
    _animationSequence = pulse;
}

// The finger keeps the scale at which the pulse stopped, and the panel keeps its text. The next
// finger call sets the scale anew, but the text has to be replaced by the caller.
void UiTutorScreen::ResetAll() {
    _scaleSequence.Kill();
    _animationSequence.Kill();
    SetActive(_finger, false);
    SetActive(_guidePanelRect, false);
}

} // namespace Game::UI::Tutor
