#pragma once

#include "engine/Render/Sprite.h"
#include "uikit/Buttons/UiButton.h"

#include <optional>
#include <utility>

namespace KestroUiKit::Buttons {

// A button with a picture for each state, shown on its own object's image.
class UiButtonExt : public Engine::ComponentOf<UiButtonExt, UiButton> {
public:
    void SetSprites(std::optional<Engine::Sprite> enabled, std::optional<Engine::Sprite> disabled) {
        _spriteEnabled = std::move(enabled);
        _spriteDisabled = std::move(disabled);
    }
    void SetEnabled(bool isEnabled);

private:
    std::optional<Engine::Sprite> _spriteEnabled;
    std::optional<Engine::Sprite> _spriteDisabled;
};

} // namespace KestroUiKit::Buttons
