/*
 * Turns the optional details of an ordering failure into a multi-line report on request, leaving
 * the exception unchanged. The description and priority lines appear even when unset, with a blank
 * value, and then one kind of failure is reported.
 */
#include "framework/Ordering/QuibOrdererSortingException.h"

#include "framework/Common/TypeNames.h"

namespace Quib {

QuibOrdererSortingException::QuibOrdererSortingException()
    : Error("failed to order, use editor tool menu to get more info") {}

std::string QuibOrdererSortingException::GetFullMsg() const {
    std::string msg = "failed to order\n";
    msg += "desc: ";
    msg += Desc.value_or("");
    msg += "\n";
    msg += "systems priority: ";
    if (SystemsPriority) msg += std::to_string(*SystemsPriority);
    msg += "\n";
    msg += "type: ";
    // The first match wins: a self-cyclic item hides a cycle, and a cycle hides a broken pair.
    if (SelfCyclicItem) {
        msg += "self-cyclic\n";
        msg += ShortNameOf(*SelfCyclicItem);
    } else if (Cycle) {
        msg += "cycle\n";
        // Items A and B print as "-> A -> B ".
        for (const auto& item : *Cycle) {
            msg += "-> ";
            msg += ShortNameOf(item);
            msg += " ";
        }
    } else if (IssuePrevItem && IssueNextItem && IssueOrder) {
        msg += "unknown\n";
        msg += FullNameOf(*IssuePrevItem) + " must go before " + FullNameOf(*IssueNextItem) +
               ".\nresulted order:";
        msg += "resulted order:\n";
        for (const auto& item : *IssueOrder) {
            msg += ShortNameOf(item);
            msg += ",\n";
        }
    } else {
        msg += "unknown";
    }
    return msg;
}

} // namespace Quib
