#pragma once

#include "game/Configs/ConfigValues.h"

#include <string>
#include <vector>

namespace Game {

struct SpriteAsset;

enum class EColliderShape { Circle, Box, Polygon, Edge };

// A 2D collider of a layout object, relative to the object's position.
struct ColliderDesc {
    EColliderShape Shape = EColliderShape::Circle;
    Vec2 Offset;
    float Radius = 0.5f;      // circle radius, edge radius
    Vec2 Size{1.f, 1.f};      // box width and height
    float Angle = 0.f;        // box rotation in degrees
    std::vector<Vec2> Points; // polygon (convex, counter-clockwise) or edge points
};

// A tower view of a location template.
struct LayoutTower {
    int Id = 0;
    Vec2 Position;                  // world units
    Vec2 StartEndPoint{0.f, -0.6f}; // where paths attach and units leave, relative to Position
    ColliderDesc Collider;          // on the layer "Tower"
};

// Scenery that blocks paths (layer "Obstacles").
struct LayoutObstacle {
    Vec2 Position;
    const SpriteAsset* Sprite = nullptr; // may be absent: an invisible blocker
    Vec2 Scale{1.f, 1.f};
    ColliderDesc Collider;
};

// A location template: background, tower views, obstacles and tutorial obstacles.
struct LocLayout {
    std::string Id;
    const SpriteAsset* Background = nullptr; // its size and pixels per unit set the camera
    std::vector<LayoutTower> Towers;
    std::vector<LayoutObstacle> Obstacles;
    std::vector<LayoutObstacle> TutorObstacles;

    const LayoutTower* FindTower(int id) const {
        for (const auto& t : Towers)
            if (t.Id == id) return &t;
        return nullptr;
    }
};

} // namespace Game
