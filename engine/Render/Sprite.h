#pragma once
#include "engine/Math/Vec2.h"
#include "engine/Render/Color.h"

#include <string>

namespace Engine {

// The placeholder shapes our sprites are drawn as; no image files are needed.
enum class ESpriteShape { Quad, Circle, Ring, DottedDisc, Diamond };

// A picture in code: a shape of `width` x `height` art pixels shown at `pixelsPerUnit`,
// with its pivot (0..1 of its size) at the object's position. A dotted disc has a rim and
// `marks` small dots in the secondary colour.
struct Sprite {
    std::string name;
    ESpriteShape shape = ESpriteShape::Quad;
    float width = 100;
    float height = 100;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::White();
    Color secondary = Color::Black();
    // Ring thickness as a share of the radius.
    float thickness = 0.2f;
    int marks = 0;

    // The local bounds' half width in world units, at scale 1.
    float HalfWidth() const { return width / pixelsPerUnit * 0.5f; }
    float HalfHeight() const { return height / pixelsPerUnit * 0.5f; }
    bool operator==(const Sprite&) const = default;
};

} // namespace Engine
