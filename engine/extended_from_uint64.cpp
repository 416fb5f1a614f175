/*
 * Converts exactly, moving the top set bit to bit 63: 5 shifts by 61 and gets exponent 2 plus the
 * bias.
 */
#include "extended_internal.h"

namespace pendulix {

Extended FromUInt64(std::uint64_t value) {
    // Zero has no top bit, and shifting by 64 would be undefined.
    if (value == 0)
        return Extended::Zero();
    const int shift = std::countl_zero(value);
    return Extended::FromParts(
        false, static_cast<std::uint16_t>(Extended::ExponentBias + 63 - shift), value << shift);
}

}  // namespace pendulix
