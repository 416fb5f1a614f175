/*
 * Multiplies two extended reals: special operands are settled first, then the exact 128-bit
 * product goes to RoundPack for the single rounding.
 */
#include "extended_internal.h"

namespace pendulix {

using namespace internal;

Flagged<Extended> Multiply(Extended a, Extended b) {
    if (a.IsUnsupported() || b.IsUnsupported() || a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    const bool signZ = a.IsNegative() != b.IsNegative();
    if (a.IsInfinity() || b.IsInfinity()) {
        // Infinity times zero has no value.
        if (a.Significand == 0 || b.Significand == 0)
            return {Extended::DefaultNaN(), FaultInvalid};
        return {Extended::Infinity(signZ)};
    }
    if (a.Significand == 0 || b.Significand == 0)
        return {Extended::Zero(signZ)};

    const Unpacked unpackedA = UnpackNormalised(a);
    const Unpacked unpackedB = UnpackNormalised(b);
    // This exponent fits a product with bit 127 set: 1 × 1 starts at 0x4000, and the shift below
    // brings it to 0x3FFF.
    std::int32_t expZ = unpackedA.Exponent + unpackedB.Exponent - 0x3FFE;
    Uint128 sigZ = Multiply64To128(unpackedA.Significand, unpackedB.Significand);
    // Both significands have bit 63 set, so the product is at least 2^126 and one shift is enough.
    if ((sigZ.High & Extended::IntegerBit) == 0) {
        --expZ;
        sigZ = {(sigZ.High << 1) | (sigZ.Low >> 63), sigZ.Low << 1};
    }
    return RoundPack(signZ, expZ, sigZ.High, sigZ.Low);
}

}  // namespace pendulix
