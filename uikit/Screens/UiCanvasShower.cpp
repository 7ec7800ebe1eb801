#include "uikit/Screens/UiCanvasShower.h"

namespace KestroUiKit::Screens {

void UiCanvasShower::SetShown(bool isOn) {
    if (_isShown && *_isShown == isOn) return;
    _isShown = isOn;
}

} // namespace KestroUiKit::Screens
