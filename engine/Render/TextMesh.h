#pragma once
#include "engine/Render/Color.h"
#include "engine/Render/Renderer2D.h"

#include <string>

namespace Engine {

// Plain text in the world, centred on its object; FontSize is the line height in world
// units (before the object's scale).
class TextMesh : public ComponentOf<TextMesh, Renderer2D> {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float worldUnits) { _fontSize = worldUnits; }

    void Draw(RenderContext& ctx) const override;

private:
    std::string _text;
    Color _color = Color::White();
    float _fontSize = 0.5f;
};

} // namespace Engine
