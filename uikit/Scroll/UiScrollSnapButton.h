#pragma once

#include "uikit/Scroll/UiScrollViewPeripheralBase.h"

namespace KestroUiKit::Scroll {

// A "next" (+1) or "previous" (-1) button that scrolls one snap step and hides where it has nowhere
// to go. Lives on an object with a UiButton.
class UiScrollSnapButton final : public Engine::ComponentOf<UiScrollSnapButton, UiScrollViewPeripheralBase> {
public:
    void SetStepDelta(int stepDelta) { _stepDelta = stepDelta; }
    int CurrStep() const { return _currStep; }

    void InitImpl() override;
    void OnUpdateSizes() override;
    void OnContentPosChanged() override;

private:
    int _stepDelta = 1;
    int _totalStepsCount = 0;
    int _visibleStepsCount = 0;
    int _currStep = -1;
};

} // namespace KestroUiKit::Scroll
