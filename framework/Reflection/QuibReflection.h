#pragma once

#include "framework/Ordering/QuibOrderHints.h"
#include "framework/Reflection/QuibFieldDesc.h"
#include "framework/Reflection/QuibGameTypes.h"

#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

namespace Quib {

class IQuibSystem;

// What the orderer reads off a system object: its recognised fields in listed order (own class
// first, then bases) and its ordering hints. Nothing is injected.
class QuibReflection {
public:
    using EKind = QuibFieldDesc::EKind;

    static std::vector<QuibFieldDesc> EnumerateSystemFields(IQuibSystem& system);
    static std::vector<QuibOrderHints::Hint> EnumerateAttributes(const IQuibSystem& system);

    // The game's own types (those that joined QuibGameTypes), in full-name order.
    static std::span<const QuibGameType> EnumerateGameTypes() { return QuibGameTypes::All(); }

    // A new object of the first game type whose direct base class is T; empty when there is none.
    template <class T> static std::shared_ptr<T> InstantiateGameTypeWithBaseType() {
        for (const QuibGameType& type : EnumerateGameTypes())
            if (type.DirectBase == typeid(T)) return std::static_pointer_cast<T>(type.Make());
        return nullptr;
    }
};

} // namespace Quib
