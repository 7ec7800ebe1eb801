#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Quib {

// Entity handle: an id and the generation the id had when the handle was made. Generation 0 means no
// entity (the default handle).
struct QuibEnt {
    std::int32_t Id = 0;
    std::int32_t Gen = 0;

    friend constexpr bool operator==(const QuibEnt&, const QuibEnt&) = default;
    // Ordered by generation first, then by id.
    friend constexpr std::strong_ordering operator<=>(const QuibEnt& a, const QuibEnt& b) {
        if (auto c = a.Gen <=> b.Gen; c != 0) return c;
        return a.Id <=> b.Id;
    }

    // "Id-Gen": id 3 in generation 1 reads "3-1".
    std::string ToString() const { return std::to_string(Id) + "-" + std::to_string(Gen); }

    std::size_t Hash() const {
        const auto g = static_cast<std::uint32_t>(Gen);
        const auto i = static_cast<std::uint32_t>(Id);
        return std::hash<std::uint64_t>{}((std::uint64_t(g) << 32) | i);
    }
};

} // namespace Quib

template <> struct std::hash<Quib::QuibEnt> {
    std::size_t operator()(const Quib::QuibEnt& e) const noexcept { return e.Hash(); }
};
