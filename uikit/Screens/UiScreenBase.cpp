/*
 * Show and Hide flip the flag before the hook and the shower, and a repeated call returns before
 * either.
 */
#include "uikit/Screens/UiScreenBase.h"

#include "engine/Scene/SceneObject.h"

namespace KestroUiKit::Screens {

void UiScreenBase::Init() {
    // Hiding leaves the object active; only the shower's components go off.
    Object().SetActive(true);
    _shower.SetShown(GetScene(), false);
    _isShown = false;
}

void UiScreenBase::Show() {
    if (_isShown) return;
    _isShown = true;
    OnPreShow();
    _shower.SetShown(GetScene(), true);
}

void UiScreenBase::Hide() {
    if (!_isShown) return;
    _isShown = false;
    OnPreHide();
    _shower.SetShown(GetScene(), false);
}

} // namespace KestroUiKit::Screens
