#pragma once

#include "engine/Physics/Layers.h"

#include <string_view>

namespace Engine {
class LayerTable;
}

namespace Game::World {

// The battle world's layers. Their numbers are fixed (objects and masks carry them); the names
// are what masks are built from by name.
class WorldLayers {
public:
    static constexpr int Tower = 1;
    static constexpr int TowerClickable = 2;
    static constexpr int Obstacles = 3;
    static constexpr int Path = 4;

    struct Entry {
        int Layer;
        std::string_view Name;
    };
    static constexpr Entry Table[] = {
        {Tower, "Tower"}, {TowerClickable, "TowerClickable"}, {Obstacles, "Obstacles"}, {Path, "Path"}};

    // Names the world's layers in a scene's table.
    static void Define(Engine::LayerTable& names);
    static constexpr Engine::LayerMask MaskOf(int layer) { return Engine::Layers::MaskOf(layer); }
};

} // namespace Game::World
