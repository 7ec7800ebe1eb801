#pragma once

#include <span>
#include <typeindex>
#include <vector>

namespace Quib {

// Explicit ordering wishes of a system class, collected in the order the class states them.
// Before/After add edges to another class; BeforeAll/AfterAll put the class into a priority band.
class QuibOrderHints {
public:
    enum class EKind { Before, After, BeforeAll, AfterAll };

    struct Hint {
        EKind Kind;
        std::type_index Other; // Before/After: the other class; bands: unused (void)
        int Priority;          // bands only
    };

    template <class Next> QuibOrderHints& Before() { return Add({EKind::Before, typeid(Next), 0}); }
    template <class Prev> QuibOrderHints& After() { return Add({EKind::After, typeid(Prev), 0}); }
    QuibOrderHints& Before(std::type_index next) { return Add({EKind::Before, next, 0}); }
    QuibOrderHints& After(std::type_index prev) { return Add({EKind::After, prev, 0}); }
    // Negative priorities throw "priority must be >= 0".
    QuibOrderHints& BeforeAll(int priority = 0);
    QuibOrderHints& AfterAll(int priority = 0);

    std::span<const Hint> All() const { return _hints; }

private:
    QuibOrderHints& Add(const Hint& hint);

    std::vector<Hint> _hints;
};

} // namespace Quib
