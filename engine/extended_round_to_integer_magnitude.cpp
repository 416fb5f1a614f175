/*
 * Splits a normalised operand into integer and fraction by shifts, then rounds on the fraction.
 */
#include "extended_internal.h"

namespace pendulix::internal {

IntegerMagnitude RoundToIntegerMagnitude(const Unpacked& value) {
    const std::int32_t unbiased = value.Exponent - Extended::ExponentBias;
    if (unbiased >= 64)
        return {0, true, false};
    if (unbiased == 63)
        return {value.Significand, false, false};
    if (unbiased < -1)
        return {0, false, true};             // below one half
    const int fractionBits = 63 - unbiased;  // 1 to 64
    // From 0.5 up to 1 all 64 bits are fraction, and shifting a 64-bit value by 64 is undefined.
    const std::uint64_t integer = fractionBits == 64 ? 0 : value.Significand >> fractionBits;
    const std::uint64_t fraction = value.Significand << (64 - fractionBits);
    constexpr std::uint64_t half = 0x8000000000000000ULL;
    // 2.5 gives integer 2 and a fraction of exactly half, so it stays 2; 3.5 goes to 4.
    const bool roundUp = fraction > half || (fraction == half && (integer & 1) != 0);
    return {integer + roundUp, false, fraction != 0};
}

}  // namespace pendulix::internal
