#pragma once
#include "engine/Render/Sprite.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/Material.h"

#include <memory>
#include <optional>

namespace Engine {

// A UI picture: its sprite's placeholder shape stretched over the rect (a plain quad
// without a sprite), tinted by its colour. A material with "_FlarePosition" between 0 and
// 1 draws a light band across it at that share of its width.
class Image : public ComponentOf<Image, Graphic> {
public:
    const std::optional<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::optional<Sprite> s) { _sprite = std::move(s); }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> m) { _material = std::move(m); }
    // Gives this image its own copy of its material (or a fresh one) and returns it.
    Material& OwnMaterial();

    void DrawGraphic(UiDrawContext& ctx) const override;

private:
    std::optional<Sprite> _sprite;
    std::shared_ptr<Material> _material;
};

} // namespace Engine
