#pragma once

#include "framework/Ordering/QuibOrderHints.h"
#include "framework/Reflection/QuibFieldDesc.h"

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
};

} // namespace Quib
