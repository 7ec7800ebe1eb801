#pragma once
#include <cstdint>
#include <functional>

namespace Engine {

// Generational reference to a scene object; a handle outlives its object safely and
// answers "does it still exist" through Scene::Exists. Generation 0 means none.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool IsSet() const { return generation != 0; }
    constexpr explicit operator bool() const { return IsSet(); }
    constexpr bool operator==(const ObjectHandle&) const = default;
};

} // namespace Engine

template <> struct std::hash<Engine::ObjectHandle> {
    std::size_t operator()(const Engine::ObjectHandle& h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{h.generation} << 32) | h.index);
    }
};
