#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

using LayerMask = std::uint32_t;

// The fixed table of named layers (a scene setting in an editor, constant here).
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int Tower = 1;
    static constexpr int TowerClickable = 2;
    static constexpr int Obstacles = 3;
    static constexpr int Path = 4;
    static constexpr int UI = 5;
    static constexpr int Count = 6;
    static constexpr LayerMask All = ~LayerMask{0};
    // What casts use when no mask is given: every layer.
    static constexpr LayerMask DefaultRaycast = All;

    // -1 for an unknown name.
    static constexpr int NameToLayer(std::string_view name) {
        for (int i = 0; i < Count; ++i)
            if (Names[static_cast<std::size_t>(i)] == name) return i;
        return -1;
    }
    // Empty for a layer without a name.
    static constexpr std::string_view LayerToName(int layer) {
        return layer >= 0 && layer < Count ? Names[static_cast<std::size_t>(layer)] : std::string_view{};
    }
    static constexpr LayerMask MaskOf(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask{1} << layer : LayerMask{0};
    }
    // Mask of the named layers; an unknown name throws std::invalid_argument rather than
    // quietly matching nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

private:
    static constexpr std::array<std::string_view, Count> Names{"Default",   "Tower", "TowerClickable",
                                                               "Obstacles", "Path",  "UI"};
};

} // namespace Engine
