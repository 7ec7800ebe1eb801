#pragma once

#include <optional>

namespace KestroUiKit::Screens {

// Switches a screen's canvases, raycasters, masks and scroll views on and off together.
class UiCanvasShower {
public:
    // Acts on the first call whatever the value, later only on a change.
    void SetShown(bool isOn);
    std::optional<bool> IsShown() const { return _isShown; }

private:
    std::optional<bool> _isShown;
};

} // namespace KestroUiKit::Screens
