/*
 * Folds overlapping bursts into one run: the count leaving zero opens it, its return to zero
 * closes it, and only arrivals in between report a share.
 */
#include "uikit/FlyIcons/UiFlyIconTargetBase.h"

#include <cmath>

namespace KestroUiKit::FlyIcons {

void UiFlyIconTargetBase::OnFlyIconStart() {
    if (_usagesCounter++ == 0) OnFlyIconStartImpl();
}

void UiFlyIconTargetBase::OnFlyIconEnd(float valuePerIcon) {
    --_usagesCounter;
    if (_usagesCounter == 0) {
        OnFlyIconEndImpl();
        return;
    }
    // nearbyint rounds halves to even.
    OnFlyIconStep(std::nearbyint(valuePerIcon));
}

} // namespace KestroUiKit::FlyIcons
