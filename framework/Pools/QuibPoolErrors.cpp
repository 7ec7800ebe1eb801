/*
 * Builds the messages for the pools' failure cases and throws each one as an Error. The functions
 * hold no state and test nothing: the caller has already found the fault, and control doesn't come
 * back to it.
 */
#include "framework/Pools/QuibPoolErrors.h"

#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"

#include <string>
#include <typeindex>

namespace Quib::Detail {

// With maxLevel 3 and passed 5 the text reads "current max level is 3, but 5 passed".
void ThrowLevel(std::int32_t maxLevel, std::int32_t passed) {
    throw Error("current max level is " + std::to_string(maxLevel) + ", but " + std::to_string(passed) +
                " passed");
}

void ThrowNotOnEntry(std::int32_t level) {
    throw Error("iteration of level " + std::to_string(level) + " does not stand on an entry");
}

void ThrowDisposed() {
    throw Error("enumerator is already disposed");
}

void ThrowSignalEmpty() {
    throw Error("Signal is empty!");
}

void ThrowRemoveAllIterating() {
    throw Error("RemoveAll must not be used during iteration");
}

void ThrowSortIterating() {
    throw Error("Sorting during foreach loop is not allowed");
}

// Joins the handle kind and the entry's short type name as kind<entry>, so the message shows which
// handle member was left unset.
void ThrowNotInjected(const char* handleKind, const std::type_info& entry) {
    throw Error(std::string("field not injected: ") + handleKind + "<" +
                NamesOf(std::type_index(entry)).Short + ">");
}

} // namespace Quib::Detail

namespace Quib::Detail {

void ThrowDataAddIterating() {
    throw Error("is not supported during iteration");
}

void ThrowPtrInvalid() {
    throw Error("ptr is invalid");
}

void ThrowPtrNull() {
    throw Error("ptr is null");
}

void ThrowPtrOutOfRange(std::int32_t entryPtr) {
    throw Error("ptr entry slot " + std::to_string(entryPtr) + " is out of range");
}

} // namespace Quib::Detail
