/*
 * Turns a progress of 0 to 1 into a filler width, written directly or reached through a tween.
 * Both setters first make sure the frame has been measured, and both stop the previous tween
 * before going on. The stored progress is the target, so it is ahead of the filler while an
 * animation runs.
 */
#include "uikit/ProgressBar/UiProgressBar.h"

#include "engine/Scene/Scene.h"
#include "uikit/Animations/QuietKill.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace KestroUiKit::ProgressBar {

UiProgressBar::~UiProgressBar() {
    Animations::QuietKill(_tween);
}

void UiProgressBar::OnDestroy() {
    Animations::QuietKill(_tween);
}

void UiProgressBar::Remap(const Engine::ObjectRemap& remap) {
    _mainRT.Remap(remap);
    _fillerRT.Remap(remap);
}

void UiProgressBar::Setup(const Settings& settings, const Engine::RectTransform& mainRt,
                          const Engine::RectTransform& fillerRt) {
    _settings = settings;
    _mainRT = Engine::ComponentRef<Engine::RectTransform>(mainRt);
    _fillerRT = Engine::ComponentRef<Engine::RectTransform>(fillerRt);
    // Nothing is measured here; the next setter call does it with the new rectangles.
    _isSetup = false;
}

void UiProgressBar::SetupOnce() {
    if (_isSetup) return;
    Engine::RectTransform* main = MainRt();
    Engine::RectTransform* filler = FillerRt();
    if (!main || !filler) throw std::logic_error("the progress bar needs its frame and its filler");
    // The width left for growth above the minimum: a frame of 200 with right offset 10 and minimum
    // 20 leaves 170, so progress 0.5 gives 20 + 85 = 105 and full progress gives 190.
    _maxWidth = main->Size().x - _settings.OffsetRight - _settings.WidthMin;
    filler->SetSizeDelta({0, filler->SizeDelta().y});
    // Set last, so a throw above leaves the set-up to be tried again.
    _isSetup = true;
}

Engine::Vec2 UiProgressBar::FillerSize(float progress) const {
    const Engine::RectTransform* filler = FillerRt();
    return {_settings.WidthMin + _maxWidth * progress, filler ? filler->SizeDelta().y : 0};
}

void UiProgressBar::SetWithoutAnim(float progress) {
    SetupOnce();
    progress = std::clamp(progress, 0.0f, 1.0f);
    Animations::QuietKill(_tween);
    if (Engine::RectTransform* filler = FillerRt()) filler->SetSizeDelta(FillerSize(progress));
    _progress = progress;
}

void UiProgressBar::SetWithAnim(float progress) {
    SetupOnce();
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Measured from the last target, not from where a running animation has got to. Going from 0.2
    // to 0.7 at speed 0.5 takes 1 second; the speed test below also keeps that division away from
    // zero.
    const float delta = std::fabs(progress - _progress);
    if (delta <= _settings.AnimThreshold || _settings.AnimSpeed <= 0) {
        SetWithoutAnim(progress);
        return;
    }
    Animations::QuietKill(_tween);
    Engine::Scene& scene = GetScene();
    // The callbacks capture the scene and this copy rather than the bar, and look the filler up on
    // each call. If it is not found, the write is skipped.
    const Engine::ComponentRef<Engine::RectTransform> fillerRef = _fillerRT;
    _tween = scene.Tweens().To<Engine::Vec2>(
        [&scene, fillerRef] {
            const Engine::RectTransform* f = fillerRef.Get(scene);
            return f ? f->SizeDelta() : Engine::Vec2{};
        },
        [&scene, fillerRef](Engine::Vec2 size) {
            if (Engine::RectTransform* f = fillerRef.Get(scene)) f->SetSizeDelta(size);
        },
        FillerSize(progress), delta / _settings.AnimSpeed);
    _tween.SetAutoKill(false);
    _progress = progress;
}

float UiProgressBar::AnimDuration() const {
    return _tween.IsPlaying() ? _tween.Duration() : 0;
}

} // namespace KestroUiKit::ProgressBar
