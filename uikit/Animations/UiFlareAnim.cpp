#include "uikit/Animations/UiFlareAnim.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Time.h"
#include "engine/Ui/Image.h"

namespace KestroUiKit::Animations {

void UiFlareAnim::LaunchOnce(float duration) {
    if (_isGoing) return;
    _isGoing = true;
    _isInfinite = false;
    _startTime = Engine::Time::Now();
    _duration = duration;
}

void UiFlareAnim::LaunchInfinite(float duration, float interval) {
    _isGoing = true;
    _isInfinite = true;
    _startTime = Engine::Time::Now();
    _duration = duration;
    _interval = interval;
}

void UiFlareAnim::StopInfinite() {
    if (_startTime > Engine::Time::Now()) _isGoing = false;
    _isInfinite = false;
}

void UiFlareAnim::ForceReset() {
    _isGoing = false;
    SetPosition(0);
}

void UiFlareAnim::Update() {
    const float now = Engine::Time::Now();
    if (!_isGoing || now < _startTime) return;
    // A sweep of no length is over at once, rather than 0/0 leaving the flare going for ever.
    const float t = _duration > 0 ? (now - _startTime) / _duration : 1.0f;
    SetPosition(t);
    if (t < 1) return;
    if (_isInfinite)
        _startTime = now + _interval;
    else
        _isGoing = false;
}

Engine::Image* UiFlareAnim::GetImage() {
    Engine::Image* image = Object().GetComponent<Engine::Image>();
    if (image && !_imageFetched) {
        _imageFetched = true;
        if (_isCopyMaterial) image->OwnMaterial();
    }
    return image;
}

void UiFlareAnim::SetPosition(float p) {
    Engine::Image* image = GetImage();
    if (!image) return;
    // An image without a material gets one of its own, never a shared default.
    Engine::Material& material = image->GetMaterial() ? *image->GetMaterial() : image->OwnMaterial();
    material.SetFloat(PositionProperty, (IsRightToLeft ? 1 - p : p) * 2 - 0.5f);
}

} // namespace KestroUiKit::Animations
