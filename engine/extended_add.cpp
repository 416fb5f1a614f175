#include <utility>

#include "extended_internal.h"

namespace pendulix {

using namespace internal;

namespace {

// |a| + |b| for finite non-zero operands, with `signZ` as the result's sign.
Flagged<Extended> AddMagnitudes(Unpacked a, Unpacked b, bool signZ) {
    if (a.Exponent < b.Exponent)
        std::swap(a, b);
    const Uint128 shiftedB = ShiftRightJam128(b.Significand, 0, a.Exponent - b.Exponent);
    std::uint64_t sigZ = a.Significand + shiftedB.High;
    std::uint64_t sigZExtra = shiftedB.Low;
    std::int32_t expZ = a.Exponent;
    if (sigZ < a.Significand) {
        // Carry out of the top bit: one more bit of magnitude.
        const Uint128 shifted = ShiftRightJam128(sigZ, sigZExtra, 1);
        sigZ = shifted.High | Extended::IntegerBit;
        sigZExtra = shifted.Low;
        ++expZ;
    }
    return RoundPack(signZ, expZ, sigZ, sigZExtra);
}

// |a| − |b| for finite non-zero operands with |a| > |b|, with `signZ` as the result's sign.
Flagged<Extended> SubtractMagnitudes(Unpacked a, Unpacked b, bool signZ) {
    const Uint128 shiftedB = ShiftRightJam128(b.Significand, 0, a.Exponent - b.Exponent);
    std::uint64_t sigZExtra = 0 - shiftedB.Low;
    std::uint64_t sigZ = a.Significand - shiftedB.High - (shiftedB.Low != 0);
    std::int32_t expZ = a.Exponent;
    // Cancellation: bring the integer bit back to the top. Only an operand difference of at most
    // one bit position cancels more than one bit, and then no bit of b was lost in the shift.
    if (sigZ == 0) {
        sigZ = sigZExtra;
        sigZExtra = 0;
        expZ -= 64;
    }
    const int shift = std::countl_zero(sigZ);
    if (shift != 0) {
        sigZ = (sigZ << shift) | (sigZExtra >> (64 - shift));
        sigZExtra <<= shift;
        expZ -= shift;
    }
    return RoundPack(signZ, expZ, sigZ, sigZExtra);
}

bool MagnitudeLess(const Unpacked& a, const Unpacked& b) {
    return a.Exponent != b.Exponent ? a.Exponent < b.Exponent : a.Significand < b.Significand;
}

Flagged<Extended> AddSigned(Extended a, Extended b, bool negateB) {
    if (a.IsUnsupported() || b.IsUnsupported() || a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    const bool signA = a.IsNegative();
    const bool signB = b.IsNegative() != negateB;
    if (a.IsInfinity() || b.IsInfinity()) {
        if (a.IsInfinity() && b.IsInfinity() && signA != signB) {
            return {Extended::DefaultNaN(), FaultInvalid};
        }
        return {Extended::Infinity(a.IsInfinity() ? signA : signB)};
    }
    if (a.Significand == 0 && b.Significand == 0) {
        // Rounding to nearest: -0 only when both zeros are negative.
        return {Extended::Zero(signA && signB)};
    }
    if (b.Significand == 0 || a.Significand == 0) {
        // Adding a zero rounds the other operand (a denormal stays as it is).
        const Unpacked other = UnpackNormalised(a.Significand == 0 ? b : a);
        return RoundPack(a.Significand == 0 ? signB : signA, other.Exponent, other.Significand, 0);
    }

    const Unpacked unpackedA = UnpackNormalised(a);
    const Unpacked unpackedB = UnpackNormalised(b);
    if (signA == signB)
        return AddMagnitudes(unpackedA, unpackedB, signA);
    if (MagnitudeLess(unpackedA, unpackedB)) {
        return SubtractMagnitudes(unpackedB, unpackedA, signB);
    }
    if (MagnitudeLess(unpackedB, unpackedA)) {
        return SubtractMagnitudes(unpackedA, unpackedB, signA);
    }
    return {Extended::Zero(false)};
}

}  // namespace

Flagged<Extended> Add(Extended a, Extended b) {
    return AddSigned(a, b, false);
}

Flagged<Extended> Subtract(Extended a, Extended b) {
    return AddSigned(a, b, true);
}

}  // namespace pendulix
