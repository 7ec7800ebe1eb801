#pragma once

#include "engine/Scene/Component.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectTransform.h"

#include <string>

namespace KestroUiKit::Layouts {

// Sizes its label's rectangle to the text, within optional width and height limits. The label and
// the rectangle are on its own object.
class UiText : public Engine::ComponentOf<UiText> {
public:
    void SetWidthLimit(bool isLimit, float min, float max) {
        _isLimitWidth = isLimit;
        _widthMin = min;
        _widthMax = max;
    }
    void SetHeightLimit(bool isLimit, float min, float max) {
        _isLimitHeight = isLimit;
        _heightMin = min;
        _heightMax = max;
    }

    void Set(std::string text);
    void Resize();

    Engine::RectTransform& Rt() const;
    Engine::Label& Base() const;

private:
    void SetSize(float w, float h) const;

    bool _isLimitWidth = false;
    float _widthMin = 0;
    float _widthMax = 0;
    bool _isLimitHeight = false;
    float _heightMin = 0;
    float _heightMax = 0;
};

} // namespace KestroUiKit::Layouts
