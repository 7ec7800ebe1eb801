#pragma once
#include "engine/Render/Renderer2D.h"
#include "engine/Render/Sprite.h"

#include <optional>

namespace Engine {

// Draws a placeholder sprite at its object, tinted by `Color` (alpha fades it).
class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer2D> {
public:
    const std::optional<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::optional<Sprite> sprite) { _sprite = std::move(sprite); }
    // Copied over the one held, in the room it already has.
    void SetSprite(const Sprite& sprite) {
        if (_sprite)
            *_sprite = sprite;
        else
            _sprite = sprite;
    }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    // The sprite's half width in local units (0 without a sprite).
    float LocalBoundsHalfWidth() const { return _sprite ? _sprite->HalfWidth() : 0; }

    void Draw(RenderContext& ctx) const override;

private:
    std::optional<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
};

} // namespace Engine
