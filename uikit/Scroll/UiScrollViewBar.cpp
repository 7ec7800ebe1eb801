/*
 * Sizes the thumb from the ratio of viewport to content height and places it from the view's
 * scroll position. OnUpdateSizes must run before OnContentPosChanged can place the thumb, since it
 * computes the travel limit used there.
 */
#include "uikit/Scroll/UiScrollViewBar.h"

#include "uikit/Scroll/UiScrollView.h"

#include <algorithm>

namespace KestroUiKit::Scroll {

void UiScrollViewBar::Setup(const Engine::RectTransform& bar, const Engine::RectTransform& pointer) {
    _barRt = Engine::ComponentRef<Engine::RectTransform>(bar);
    _pointerRt = Engine::ComponentRef<Engine::RectTransform>(pointer);
}

void UiScrollViewBar::InitImpl() {
    if (auto* pointer = _pointerRt.Get(GetScene())) {
        // Centred pivot and anchors make anchored position 0 the middle, which the symmetric range
        // of plus or minus _limitPosY relies on.
        pointer->SetPivot({0.5f, 0.5f});
        pointer->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
}

void UiScrollViewBar::OnUpdateSizes() {
    const UiScrollView* view = Scroll();
    auto* bar = _barRt.Get(GetScene());
    auto* pointer = _pointerRt.Get(GetScene());
    if (!view || !bar || !pointer) return;
    const float barHeight = bar->Size().y;
    const float content = view->ContentSize().y;
    // With a bar of 100, viewport 200 and content 500, the share is 0.4, the thumb 40 and the
    // limit 30. Empty content gives a full-length thumb.
    const float share = content > 0 ? std::clamp(view->ViewportSize().y / content, 0.0f, 1.0f) : 1.0f;
    const float thumb = barHeight * share;
    pointer->SetSizeWithCurrentAnchors(1, thumb);
    _limitPosY = std::max(0.0f, barHeight / 2 - thumb / 2);
}

void UiScrollViewBar::OnContentPosChanged() {
    const UiScrollView* view = Scroll();
    auto* pointer = _pointerRt.Get(GetScene());
    if (!view || !pointer) return;
    const Engine::Rect bounds = view->ContentPosBounds();
    if (_limitPosY == 0 || bounds.height <= 0) {
        pointer->SetAnchoredPosition({0, 0});
        return;
    }
    // The lower bound maps to the top. With bounds from 0 to 300 and limit 30, position 75 gives t
    // = 0.75 and thumb y = 15.
    const float t = std::clamp(1 - (view->ContentPos().y - bounds.y) / bounds.height, 0.0f, 1.0f);
    pointer->SetAnchoredPosition({0, _limitPosY * 2 * t - _limitPosY});
}

void UiScrollViewBar::Remap(const Engine::ObjectRemap& remap) {
    _barRt.Remap(remap);
    _pointerRt.Remap(remap);
}

} // namespace KestroUiKit::Scroll
