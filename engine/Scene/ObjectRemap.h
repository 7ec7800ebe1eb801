#pragma once
#include "engine/Scene/ObjectHandle.h"

#include <span>
#include <utility>

namespace Engine {

// While a template is copied: maps each object of the template's subtree to its copy,
// so components that point inside their template point inside the copy afterwards.
class ObjectRemap {
public:
    explicit ObjectRemap(std::span<const std::pair<ObjectHandle, ObjectHandle>> pairs) : _pairs(pairs) {}

    // The copy of `h` when it lies in the copied subtree, else `h` itself.
    ObjectHandle operator()(ObjectHandle h) const {
        for (const auto& [from, to] : _pairs)
            if (from == h) return to;
        return h;
    }

private:
    std::span<const std::pair<ObjectHandle, ObjectHandle>> _pairs;
};

} // namespace Engine
