#include "uikit/Screens/UiScreenBase.h"

namespace KestroUiKit::Screens {

void UiScreenBase::Init() {
    _shower.SetShown(false);
    _isShown = false;
}

void UiScreenBase::Show() {
    if (_isShown) return;
    _isShown = true;
    OnPreShow();
    _shower.SetShown(true);
}

void UiScreenBase::Hide() {
    if (!_isShown) return;
    _isShown = false;
    OnPreHide();
    _shower.SetShown(false);
}

} // namespace KestroUiKit::Screens
