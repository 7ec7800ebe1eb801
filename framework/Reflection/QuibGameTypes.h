#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Quib {

// One of the game's own types: its identity, its direct base class and its parameterless
// constructor (the made object is seen through the base).
struct QuibGameType {
    std::type_index Type;
    std::type_index DirectBase;
    std::string FullName;
    std::shared_ptr<void> (*Make)();
};

// The registry the game's types join, at static initialisation, with QUIB_GAME_TYPE in their source
// file. Static initialisation runs in link order, so the list is kept in full-name order instead:
// the same on every build. Types of the engine, the framework or the standard library do not join.
// Written only before main starts; read-only from then on.
class QuibGameTypes {
public:
    static std::span<const QuibGameType> All();

    // Whether a type of this full name counts as the game's own.
    static bool IsGameTypeName(std::string_view fullName);

    template <class T, class Base> struct Join {
        static_assert(std::is_base_of_v<Base, T> && std::is_default_constructible_v<T>,
                      "a game type joins with a base class of its own and a parameterless constructor");
        Join() { Add(typeid(T), typeid(Base), &MakeAs); }

    private:
        static std::shared_ptr<void> MakeAs() { return std::shared_ptr<Base>(std::make_shared<T>()); }
    };

private:
    static void Add(std::type_index type, std::type_index base, std::shared_ptr<void> (*make)());
    static std::vector<QuibGameType>& Registry();
};

} // namespace Quib

// Joins `Type` (with direct base `Base`) to the game's types; once, in the type's source file.
#define QUIB_GAME_TYPE(Type, Base) QUIB_GAME_TYPE_AT(Type, Base, __COUNTER__)
#define QUIB_GAME_TYPE_AT(Type, Base, n) QUIB_GAME_TYPE_NAMED(Type, Base, n)
#define QUIB_GAME_TYPE_NAMED(Type, Base, n)                                                                  \
    namespace {                                                                                              \
    [[maybe_unused]] const ::Quib::QuibGameTypes::Join<Type, Base> QuibGameTypeJoin##n{};                    \
    }
