/*
 * Appends ordering hints in call order and returns the same object, so calls chain; band
 * priorities are checked first, so a rejected hint leaves the list unchanged.
 */
#include "framework/Ordering/QuibOrderHints.h"

#include "framework/Common/Error.h"

namespace Quib {
namespace {

void CheckPriority(int priority) {
    if (priority < 0) throw Error("priority must be >= 0");
}

} // namespace

QuibOrderHints& QuibOrderHints::BeforeAll(int priority) {
    CheckPriority(priority);
    return Add({EKind::BeforeAll, typeid(void), priority});
}

QuibOrderHints& QuibOrderHints::AfterAll(int priority) {
    CheckPriority(priority);
    return Add({EKind::AfterAll, typeid(void), priority});
}

QuibOrderHints& QuibOrderHints::Add(const Hint& hint) {
    _hints.push_back(hint);
    return *this;
}

} // namespace Quib
