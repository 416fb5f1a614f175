/*
 * Divides two extended values by settling NaNs, infinities and zeros first, then dividing the
 * significands as integers in two 64-bit steps and leaving the rounding to RoundPack.
 */
#include "extended_internal.h"

namespace pendulix {

using namespace internal;

Flagged<Extended> Divide(Extended a, Extended b) {
    if (a.IsUnsupported() || b.IsUnsupported() || a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    const bool signZ = a.IsNegative() != b.IsNegative();
    // Tested before the zero divisor, so infinity divided by zero gives infinity without a
    // divide-by-zero fault.
    if (a.IsInfinity()) {
        if (b.IsInfinity())
            return {Extended::DefaultNaN(), FaultInvalid};
        return {Extended::Infinity(signZ)};
    }
    if (b.IsInfinity())
        return {Extended::Zero(signZ)};
    if (b.Significand == 0) {
        if (a.Significand == 0)
            return {Extended::DefaultNaN(), FaultInvalid};
        return {Extended::Infinity(signZ), FaultDivideByZero};
    }
    if (a.Significand == 0)
        return {Extended::Zero(signZ)};

    const Unpacked unpackedA = UnpackNormalised(a);
    const Unpacked unpackedB = UnpackNormalised(b);
    std::int32_t expZ = unpackedA.Exponent - unpackedB.Exponent + 0x3FFF;
    const std::uint64_t sigA = unpackedA.Significand, sigB = unpackedB.Significand;
    // Arrange the dividend so that the quotient has exactly 64 bits with its top bit set.
    QuotientRemainder first;
    // The high word must be below the divisor for the quotient to fit 64 bits. For 1 / 1.5 it
    // already is, and the exponent drops to 0x3FFE; for 1 / 1 the dividend is halved and 0x3FFF
    // stays.
    if (sigA < sigB) {
        --expZ;
        first = Divide128By64(sigA, 0, sigB);
    } else {
        first = Divide128By64(sigA >> 1, sigA << 63, sigB);
    }
    // 64 more quotient bits, and whether anything is left beyond them.
    const QuotientRemainder second = Divide128By64(first.Remainder, 0, sigB);
    // A remainder sets the lowest extra bit, so that rounding can tell an exact half from slightly
    // more.
    return RoundPack(signZ, expZ, first.Quotient, second.Quotient | (second.Remainder != 0));
}

}  // namespace pendulix
