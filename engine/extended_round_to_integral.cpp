/*
 * Rounds a finite value by way of a 64-bit integer magnitude; NaNs, infinities and zeros leave
 * early.
 */
#include "extended_internal.h"

namespace pendulix {

using namespace internal;

Flagged<Extended> RoundToIntegral(Extended a) {
    if (a.IsUnsupported() || a.IsNaN())
        return PropagateNaN(a);
    if (a.IsInfinity() || a.Significand == 0)
        return {a};
    const Unpacked unpacked = UnpackNormalised(a);
    const IntegerMagnitude rounded = RoundToIntegerMagnitude(unpacked);
    if (rounded.TooLarge)
        return {a};  // already integral
    // The magnitude carries no sign, so it is put back from a: -0.5 has magnitude 0 and becomes
    // -0.
    const Extended magnitude = FromUInt64(rounded.Magnitude);
    const Extended result =
        Extended::FromParts(a.IsNegative(), magnitude.ExponentField(), magnitude.Significand);
    return {result, rounded.Inexact ? FaultInexact : FaultNone};
}

}  // namespace pendulix
