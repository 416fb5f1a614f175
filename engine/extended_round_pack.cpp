#include "extended_internal.h"

namespace pendulix::internal {

namespace {

constexpr std::uint64_t HalfExtra = 0x8000000000000000ULL;

// Ties to even: an exact half (extra == HalfExtra) clears the lowest bit after the increment.
std::uint64_t RoundNearestEven(std::uint64_t significand, std::uint64_t extra, bool& carriedOut) {
    carriedOut = false;
    if (extra < HalfExtra)
        return significand;
    ++significand;
    if (significand == 0) {
        carriedOut = true;
        return 0;
    }
    if (extra == HalfExtra)
        significand &= ~1ULL;
    return significand;
}

}  // namespace

Flagged<Extended> RoundPack(bool sign, std::int32_t exponent, std::uint64_t significand,
                            std::uint64_t extra) {
    FloatFaults faults = FaultNone;

    if (exponent <= 0) {
        // Tininess is judged after rounding, as if the exponent range were unbounded.
        const bool roundsUpToNormal = exponent == 0 && significand == ~0ULL && extra >= HalfExtra;
        const bool tiny = exponent < 0 || !roundsUpToNormal;
        const Uint128 shifted = ShiftRightJam128(significand, extra, 1 - std::int64_t{exponent});
        significand = shifted.High;
        extra = shifted.Low;
        if (extra != 0) {
            faults |= FaultInexact;
            if (tiny)
                faults |= FaultUnderflow;
        }
        bool carriedOut;
        significand = RoundNearestEven(significand, extra, carriedOut);
        // A denormal that rounds up into the integer bit becomes the smallest normal.
        const std::uint16_t exponentField = (significand & Extended::IntegerBit) ? 1 : 0;
        return {Extended::FromParts(sign, exponentField, significand), faults};
    }

    if (extra != 0)
        faults |= FaultInexact;
    bool carriedOut;
    significand = RoundNearestEven(significand, extra, carriedOut);
    if (carriedOut) {
        significand = Extended::IntegerBit;
        ++exponent;
    }
    if (exponent >= Extended::MaxExponentField) {
        return {Extended::Infinity(sign), FloatFaults(faults | FaultOverflow | FaultInexact)};
    }
    return {Extended::FromParts(sign, static_cast<std::uint16_t>(exponent), significand), faults};
}

}  // namespace pendulix::internal
