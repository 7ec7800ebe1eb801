#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeindex>
#include <typeinfo>

namespace Quib {

// Generational handle of a data entry: the pool's entry type, the generation of the entry slot when the
// handle was issued, and the slot. The default handle (no type) is never valid.
struct QuibDataPtr {
    std::type_index DataType{typeid(void)};
    std::int32_t Gen = 0;
    std::int32_t EntryPtr = 0;

    friend bool operator==(const QuibDataPtr&, const QuibDataPtr&) = default;

    bool HasType() const { return DataType != std::type_index(typeid(void)); }

    std::size_t Hash() const {
        std::size_t h = std::hash<std::type_index>{}(DataType);
        h ^= std::hash<std::int32_t>{}(Gen) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= std::hash<std::int32_t>{}(EntryPtr) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

} // namespace Quib

template <> struct std::hash<Quib::QuibDataPtr> {
    std::size_t operator()(const Quib::QuibDataPtr& p) const noexcept { return p.Hash(); }
};
