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
    // A rim of `width` world units (before the object's scale) drawn under the text, so it reads on
    // any ground; none when the width is 0 or the colour clear.
    void SetOutline(Color color, float width) {
        _outlineColor = color;
        _outlineWidth = width;
    }
    Color OutlineColor() const { return _outlineColor; }
    float OutlineWidth() const { return _outlineWidth; }

    void Draw(RenderContext& ctx) const override;

private:
    std::string _text;
    Color _color = Color::White();
    float _fontSize = 0.5f;
    Color _outlineColor = Color::Clear();
    float _outlineWidth = 0.f;
};

} // namespace Engine
