#pragma once

#include "engine/Render/Color.h"
#include "engine/Ui/Graphic.h"

namespace Game::UI::Common {

// The placeholder pictures of the screens, drawn in code. Panels fill their rect; icons sit in the
// largest square centred in it.
enum class EUiShape { RoundRect, Circle, Coin, Sword, Swords, Play, Back, Up, Bag, Lock, Clock, Star };

// A canvas graphic in one of the shapes above, in its colour; icons use the secondary colour for their
// details, a panel for its outline.
class UiShape : public Engine::ComponentOf<UiShape, Engine::Graphic> {
public:
    UiShape() = default;
    explicit UiShape(EUiShape shape, Engine::Color color = Engine::Color::White()) : _shape(shape) {
        SetColor(color);
    }

    EUiShape Shape() const { return _shape; }
    void SetShape(EUiShape shape) { _shape = shape; }
    // Corner radius of a RoundRect, in canvas units.
    void SetRadius(float radius) { _radius = radius; }
    void SetSecondary(Engine::Color color) { _secondary = color; }
    Engine::Color Secondary() const { return _secondary; }
    // An outline of this width (canvas units) in the secondary colour; 0 for none.
    void SetOutline(float width) { _outline = width; }

    void DrawGraphic(Engine::UiDrawContext& ctx) const override;

private:
    EUiShape _shape = EUiShape::RoundRect;
    Engine::Color _secondary = Engine::Color::Black();
    float _radius = 24;
    float _outline = 0;
};

} // namespace Game::UI::Common
