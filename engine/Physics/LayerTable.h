#pragma once
#include "engine/Physics/Layers.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The names of a scene's layers (a project setting in an editor). It starts with the engine's
// "Default" and "UI"; the game defines its own layers at start-up.
class LayerTable {
public:
    LayerTable();

    // Names `layer`. A layer out of range, an empty name, or a name or layer already taken by
    // another throws std::invalid_argument; defining the same pair again is allowed.
    void Define(int layer, std::string_view name);

    // -1 for an unknown name.
    int NameToLayer(std::string_view name) const;
    // Empty for a layer without a name.
    std::string_view LayerToName(int layer) const;
    // Mask of the named layers; an unknown name throws std::invalid_argument rather than
    // quietly matching nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, Layers::Count> _names;
};

} // namespace Engine
