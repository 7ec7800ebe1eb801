/*
 * Fans the frame-end step and the clearing out to the registered pools through their common
 * interface, and reports an entry type requested with a pool kind other than its first.
 */
#include "framework/Pools/QuibPoolsContext.h"

#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"

namespace Quib {

void QuibPoolsContext::OnNextFrame() {
    for (const auto& pool : _all)
        pool->OnNextFrame();
}

void QuibPoolsContext::Clear() {
    for (const auto& pool : _all)
        pool->Clear();
}

void QuibPoolsContext::ThrowOtherKind(std::type_index type) {
    throw Error("invalid cast: " + NamesOf(type).Full + " already has a pool of another kind");
}

} // namespace Quib
