#pragma once
#include <cstdint>

namespace Engine {

using LayerMask = std::uint32_t;

// Layer numbers and masks. The engine names only its own two layers; a game names the rest in
// the scene's LayerTable.
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Count = 32;
    static constexpr LayerMask All = ~LayerMask{0};
    // What casts use when no mask is given: every layer.
    static constexpr LayerMask DefaultRaycast = All;

    static constexpr LayerMask MaskOf(int layer) {
        return layer >= 0 && layer < Count ? LayerMask{1} << layer : LayerMask{0};
    }
};

} // namespace Engine
