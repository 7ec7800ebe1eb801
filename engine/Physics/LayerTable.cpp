/*
 * Maps layer numbers to names in one array indexed by layer, so a lookup by name is a linear walk.
 * Define is the only writer, and its checks keep each name on one layer, which lets GetMask turn a
 * name into exactly one bit.
 */
#include "engine/Physics/LayerTable.h"

#include <stdexcept>

namespace Engine {

LayerTable::LayerTable() {
    Define(Layers::Default, "Default");
    Define(Layers::UI, "UI");
}

void LayerTable::Define(int layer, std::string_view name) {
    if (layer < 0 || layer >= Layers::Count)
        throw std::invalid_argument("layer " + std::to_string(layer) + " is out of range");
    if (name.empty()) throw std::invalid_argument("layer " + std::to_string(layer) + " needs a name");
    const int taken = NameToLayer(name);
    std::string& slot = _names[static_cast<std::size_t>(layer)];
    // Checked before the slot is written, so a refused call changes nothing. With "UI" on 5, both
    // (6, "UI") and (5, "HUD") throw, while (5, "UI") passes.
    if ((taken >= 0 && taken != layer) || (!slot.empty() && slot != name))
        throw std::invalid_argument("layer " + std::to_string(layer) + " \"" + std::string(name) +
                                    "\" clashes with a layer already defined");
    slot = name;
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string_view LayerTable::LayerToName(int layer) const {
    return layer >= 0 && layer < Layers::Count ? std::string_view(_names[static_cast<std::size_t>(layer)])
                                               : std::string_view{};
}

LayerMask LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
    // An empty list leaves this 0, which matches no layer.
    LayerMask mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        if (layer < 0) throw std::invalid_argument("unknown layer \"" + std::string(n) + "\"");
        mask |= Layers::MaskOf(layer);
    }
    return mask;
}

} // namespace Engine
