/*
 * Throws the error for using an unbound filter, naming the type its constructor was given.
 */
#include "framework/Ecs/QuibFilterBase.h"

#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"

#include <typeindex>

namespace Quib {

void QuibFilterBase::ThrowNotInjected(const std::type_info& type) {
    throw Error("field not injected: " + NamesOf(std::type_index(type)).Short);
}

} // namespace Quib
