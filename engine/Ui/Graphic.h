#pragma once
#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Ui/UiDrawContext.h"

namespace Engine {

// Something a canvas draws inside its object's rect, and a target for pointer raycasts.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    // Multiplied in while drawing (a button's pressed tint); not part of the colour.
    void SetTintMultiplier(Color c) { _tint = c; }
    Color DrawColor() const { return _color * _tint; }

    virtual void DrawGraphic(UiDrawContext& ctx) const = 0;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

} // namespace Engine
