/*
 * Turns a click into a scroll to the neighbouring snap step and shows or hides its object as the
 * step and page counts change.
 */
#include "uikit/Scroll/UiScrollSnapButton.h"

#include "engine/Scene/SceneObject.h"
#include "uikit/Buttons/UiButton.h"
#include "uikit/Scroll/SnapStep.h"

namespace KestroUiKit::Scroll {

void UiScrollSnapButton::InitImpl() {
    auto* button = Object().GetComponent<Buttons::UiButton>();
    if (!button) return;
    button->UpdateOnClick([this] {
        if (UiScrollView* view = Scroll())
            view->ScrollToPos({view->SnapSize().x * static_cast<float>(_currStep + _stepDelta), 0});
    });
}

void UiScrollSnapButton::OnUpdateSizes() {
    const UiScrollView* view = Scroll();
    if (!view) return;
    _totalStepsCount = Detail::RoundHalfEven(view->ContentSize().x / view->SnapSize().x);
    _visibleStepsCount = Detail::RoundHalfEven(view->ViewportSize().x / view->SnapSize().x);
    // At any step from 0 up this makes the call below see a change, so new counts reach SetActive
    // even when the content has not moved.
    _currStep = -1;
    OnContentPosChanged();
}

void UiScrollSnapButton::OnContentPosChanged() {
    const UiScrollView* view = Scroll();
    if (!view) return;
    const int step = Detail::SnapStepOf(*view);
    if (step == _currStep) return;
    _currStep = step;
    // "Previous" hides at the first step, "next" once the last page is in view.
    Object().SetActive(_stepDelta < 1 ? step > 0 : step + _visibleStepsCount < _totalStepsCount);
}

} // namespace KestroUiKit::Scroll
