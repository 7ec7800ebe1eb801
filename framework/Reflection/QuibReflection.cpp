/*
 * Asks a system to describe itself by handing it a collector, then returns what was collected.
 */
#include "framework/Reflection/QuibReflection.h"

#include "framework/Injection/FieldVisitor.h"
#include "framework/Systems/IQuibSystem.h"

namespace Quib {

std::vector<QuibFieldDesc> QuibReflection::EnumerateSystemFields(IQuibSystem& system) {
    std::vector<QuibFieldDesc> fields;
    // The null first argument leaves the visitor only the list to fill.
    FieldVisitor visitor(nullptr, &fields);
    system.Fields(visitor);
    return fields;
}

std::vector<QuibOrderHints::Hint> QuibReflection::EnumerateAttributes(const IQuibSystem& system) {
    QuibOrderHints hints;
    system.OrderHints(hints);
    // Copied out because the hints object dies on return.
    return {hints.All().begin(), hints.All().end()};
}

} // namespace Quib
