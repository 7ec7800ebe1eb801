/*
 * Throws the errors of slot stores; both print the handle with the set's offset still in it, not
 * the bare slot index.
 */
#include "framework/Common/QuibSet.h"

namespace Quib::Detail {

void ThrowSetIndex(std::int32_t ptr, std::int32_t capacity) {
    throw Error("slot handle " + std::to_string(ptr) + " is outside the storage of " +
                std::to_string(capacity) + " slots");
}

void ThrowSetOverRelease(std::int32_t ptr) {
    throw Error("slot handle " + std::to_string(ptr) + " released while every slot is already released");
}

} // namespace Quib::Detail
