#pragma once

#include "framework/Ordering/QuibSystemDesc.h"

#include <span>
#include <typeindex>
#include <vector>

namespace Quib {

// Computes the run order of one systems group from the systems' signal fields and ordering hints.
// Writers of a signal type run before its readers (next-frame signals impose nothing), hints add
// edges and priority bands, and the listing order decides between unconstrained systems.
class QuibOrderer {
public:
    // `systems` in listing order; returns the same classes (plus any class a hint names) in run
    // order. Empty and one-class lists come back unchanged. Throws QuibOrdererSortingException on a
    // cycle, and Error for a band conflict. `isVerboseSanitizing` adds early cycle checks.
    static std::vector<std::type_index> Order(std::span<const std::type_index> systems,
                                              const QuibSystemCatalog& catalog, bool isVerboseSanitizing);
};

} // namespace Quib
