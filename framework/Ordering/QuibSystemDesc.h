#pragma once

#include "framework/Ordering/QuibOrderHints.h"
#include "framework/Reflection/QuibFieldDesc.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quib {

// What the orderer knows of one system class: its recognised fields in declaration order
// (own class first, then bases) and its ordering hints.
struct QuibSystemDesc {
    std::vector<QuibFieldDesc> Fields;
    std::vector<QuibOrderHints::Hint> Hints;
};

// System class -> description. Classes absent from it count as having no fields and no hints.
using QuibSystemCatalog = std::unordered_map<std::type_index, QuibSystemDesc>;

} // namespace Quib
