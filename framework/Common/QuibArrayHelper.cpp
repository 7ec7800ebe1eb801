/*
 * Throws the error for indexes of 1 << 30 and above, before any resize.
 */
#include "framework/Common/QuibArrayHelper.h"

namespace Quib {

void QuibArrayHelper::ThrowTooLarge(std::int32_t demandedIdx) {
    throw Error("array index " + std::to_string(demandedIdx) + " is too large to grow to");
}

} // namespace Quib
