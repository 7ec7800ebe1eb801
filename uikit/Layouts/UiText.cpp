/*
 * Fits the rectangle to the label's preferred size, held within whichever limits are switched on.
 * Setting the text measures again at once, while a changed limit shows only at the next resize.
 */
#include "uikit/Layouts/UiText.h"

#include "engine/Scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace KestroUiKit::Layouts {
namespace {

// Both bounds count as inside, so a value equal to a limit is left as it is.
bool Outside(float v, float min, float max) {
    return v < min || v > max;
}

} // namespace

// Looked up on every use rather than cached as pointers: cheap, and never stale after a copy.
Engine::RectTransform& UiText::Rt() const {
    auto* rt = Object().GetComponent<Engine::RectTransform>();
    if (!rt) throw std::logic_error("UiText needs a RectTransform on its object");
    return *rt;
}

Engine::Label& UiText::Base() const {
    auto* label = Object().GetComponent<Engine::Label>();
    if (!label) throw std::logic_error("UiText needs a Label on its object");
    return *label;
}

void UiText::Set(std::string text) {
    Base().SetText(std::move(text));
    Resize();
}

void UiText::Resize() {
    const Engine::Label& label = Base();
    float w = label.PreferredWidth();
    float h = label.PreferredHeight();
    // Width is settled before height. With limits of 100 to 200, a preferred width of 260 becomes
    // 200, and the height is then measured for 200. std::clamp needs a minimum no greater than the
    // maximum.
    if (_isLimitWidth && Outside(w, _widthMin, _widthMax)) {
        w = std::clamp(w, _widthMin, _widthMax);
        SetSize(w, h);
        // A narrower rectangle wraps the text: its height follows.
        h = label.PreferredHeightFor(w);
        if (_isLimitHeight && Outside(h, _heightMin, _heightMax)) h = std::clamp(h, _heightMin, _heightMax);
        SetSize(w, h);
        return;
    }
    // Reached only when the width needed no clamping.
    if (_isLimitHeight && Outside(h, _heightMin, _heightMax)) {
        h = std::clamp(h, _heightMin, _heightMax);
        SetSize(w, h);
        w = label.PreferredWidth();
        if (_isLimitWidth && Outside(w, _widthMin, _widthMax)) w = std::clamp(w, _widthMin, _widthMax);
    }
    SetSize(w, h);
}

void UiText::SetSize(float w, float h) const {
    Engine::RectTransform& rt = Rt();
    // Axis 0 is the width, axis 1 the height.
    rt.SetSizeWithCurrentAnchors(0, w);
    rt.SetSizeWithCurrentAnchors(1, h);
}

} // namespace KestroUiKit::Layouts
