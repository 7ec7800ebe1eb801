/*
 * Switches the picture and the interactable flag together; on an object without an image only the
 * flag changes.
 */
#include "uikit/Buttons/UiButtonExt.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Ui/Image.h"

namespace KestroUiKit::Buttons {

void UiButtonExt::SetEnabled(bool isEnabled) {
    if (Engine::Image* image = Object().GetComponent<Engine::Image>())
        image->SetSprite(isEnabled ? _spriteEnabled : _spriteDisabled);
    SetInteractable(isEnabled);
}

} // namespace KestroUiKit::Buttons
