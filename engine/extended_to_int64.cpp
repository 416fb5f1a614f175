/*
 * Converts to a signed 64-bit integer, checking the range after rounding.
 */
#include <limits>

#include "extended_internal.h"

namespace pendulix {

using namespace internal;

Flagged<std::int64_t> ToInt64(Extended a) {
    constexpr std::int64_t integerIndefinite = std::numeric_limits<std::int64_t>::min();
    if (a.IsUnsupported() || a.IsNaN() || a.IsInfinity())
        return {integerIndefinite, FaultInvalid};
    if (a.Significand == 0)
        return {0};
    const IntegerMagnitude rounded = RoundToIntegerMagnitude(UnpackNormalised(a));
    // INT64_MIN has magnitude 2^63, one more than INT64_MAX: 2^63 - 0.5 rounds to 2^63 and is
    // invalid, while its negative gives INT64_MIN.
    const std::uint64_t limit = a.IsNegative() ? 0x8000000000000000ULL : 0x7FFFFFFFFFFFFFFFULL;
    if (rounded.TooLarge || rounded.Magnitude > limit)
        return {integerIndefinite, FaultInvalid};
    // Negating in unsigned arithmetic takes a magnitude of 2^63 to INT64_MIN without signed
    // overflow.
    const std::int64_t value = a.IsNegative() ? static_cast<std::int64_t>(0 - rounded.Magnitude)
                                              : static_cast<std::int64_t>(rounded.Magnitude);
    return {value, rounded.Inexact ? FaultInexact : FaultNone};
}

}  // namespace pendulix
