#pragma once

#include "framework/Common/Error.h"

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Quib {

// Raised when the orderer cannot produce an order. Its own message is fixed; the diagnosis is
// built by GetFullMsg from whichever details are set.
class QuibOrdererSortingException : public Error {
public:
    QuibOrdererSortingException();

    std::string GetFullMsg() const;

    std::optional<std::string> Desc;
    std::optional<int> SystemsPriority;
    std::optional<std::type_index> SelfCyclicItem;
    std::optional<std::vector<std::type_index>> Cycle;
    std::optional<std::type_index> IssuePrevItem;
    std::optional<std::type_index> IssueNextItem;
    std::optional<std::vector<std::type_index>> IssueOrder;
};

} // namespace Quib
