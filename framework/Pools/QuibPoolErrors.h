#pragma once

#include <cstdint>
#include <typeinfo>

namespace Quib::Detail {

// Cold paths of the pools, kept out of line so the hot paths stay small.
[[noreturn]] void ThrowLevel(std::int32_t maxLevel, std::int32_t passed);
[[noreturn]] void ThrowNotOnEntry(std::int32_t level);
[[noreturn]] void ThrowDisposed();
[[noreturn]] void ThrowSignalEmpty();
[[noreturn]] void ThrowRemoveAllIterating();
[[noreturn]] void ThrowSortIterating();
[[noreturn]] void ThrowNotInjected(const char* handleKind, const std::type_info& entry);
[[noreturn]] void ThrowDataAddIterating();
[[noreturn]] void ThrowPtrInvalid();
[[noreturn]] void ThrowPtrNull();
[[noreturn]] void ThrowPtrOutOfRange(std::int32_t entryPtr);

} // namespace Quib::Detail
