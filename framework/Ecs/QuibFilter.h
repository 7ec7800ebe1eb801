#pragma once

#include "framework/Ecs/QuibEntryKinds.h"
#include "framework/Ecs/QuibFilterBase.h"

#include <concepts>
#include <typeindex>
#include <vector>

namespace Quib {

template <class... Ts> struct QuibTypeList {
    static std::vector<std::type_index> Types() { return {std::type_index(typeid(Ts))...}; }
};

// Entities with every component of Inc (one to four types); Exc<E...> (one or two types) also requires
// that they lack every E: QuibFilter<A, B>::Exc<C>.
template <IsCompEntry... Inc> class QuibFilter : public QuibFilterBase {
    static_assert(sizeof...(Inc) >= 1 && sizeof...(Inc) <= 4,
                  "a filter includes one to four component types");

public:
    using IncList = QuibTypeList<Inc...>;
    using ExcList = QuibTypeList<>;

    QuibFilter() : QuibFilterBase(typeid(QuibFilter)) {}

    template <IsCompEntry... E> class Exc;

protected:
    explicit QuibFilter(const std::type_info& type) : QuibFilterBase(type) {}
};

template <IsCompEntry... Inc>
template <IsCompEntry... E>
class QuibFilter<Inc...>::Exc : public QuibFilter<Inc...> {
    static_assert(sizeof...(E) >= 1 && sizeof...(E) <= 2, "a filter excludes one or two component types");

public:
    using ExcList = QuibTypeList<E...>;

    Exc() : QuibFilter<Inc...>(typeid(Exc)) {}
};

// A filter class: built by the world from its include and exclude lists.
template <class F>
concept IsQuibFilter = std::derived_from<F, QuibFilterBase> && std::default_initializable<F> && requires {
    typename F::IncList;
    typename F::ExcList;
};

} // namespace Quib
