/*
 * Keeps a value inside its range, shows it through the fill rect's anchor and reports changes;
 * range changes and pointer input both end in SetValue.
 */
#include "engine/Ui/Slider.h"

#include <algorithm>

namespace Engine {

void Slider::SetRange(float min, float max) {
    _min = std::min(min, max);
    _max = std::max(min, max);
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Slider::SetValue(float v) {
    // The clamp needs _min <= _max, which SetRange ensures by ordering its arguments.
    v = std::clamp(v, _min, _max);
    const bool changed = v != _value;
    _value = v;
    // Runs even for an unchanged value, because the range may have moved.
    UpdateFill();
    if (!changed) return;
    // Iterates a copy, so a listener may call AddListener meanwhile.
    const auto now = _listeners;
    for (const auto& cb : now)
        if (cb) cb(_value);
}

void Slider::UpdateFill() {
    if (!_fill.IsSet() || !IsAttached()) return;
    RectTransform* fill = _fill.Get(GetScene());
    if (!fill) return;
    fill->SetAnchorMin({0, fill->AnchorMin().y});
    fill->SetAnchorMax({NormalizedValue(), fill->AnchorMax().y});
}

void Slider::FromPointer(const PointerEventData& e) {
    if (!_interactable || !IsAttached()) return;
    const RectTransform* rt = Object().GetComponent<RectTransform>();
    if (!rt) return;
    const Rect b = rt->ScreenBounds();
    if (b.width <= 0) return;
    SetValue(_min + (_max - _min) * std::clamp((e.position.x - b.x) / b.width, 0.0f, 1.0f));
}

} // namespace Engine
