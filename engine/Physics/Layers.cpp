/*
 * Folds layer names into one bit mask; the first unknown name throws, so a caller never gets a
 * partial mask.
 */
#include "engine/Physics/Layers.h"

#include <stdexcept>
#include <string>

namespace Engine {

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        if (layer < 0) throw std::invalid_argument("unknown layer \"" + std::string(n) + "\"");
        mask |= MaskOf(layer);
    }
    return mask;
}

} // namespace Engine
