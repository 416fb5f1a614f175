// Internal helpers of the extended-real operations: 128-bit integer pieces, unpacking of
// operands, and the one round-and-pack step every operation ends in. Not part of the engine's
// interface.
#pragma once

#include <bit>
#include <cstdint>

#include <pendulix/extended.h>

namespace pendulix::internal {

struct Uint128 {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
};

inline Uint128 Multiply64To128(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

struct QuotientRemainder {
    std::uint64_t Quotient;
    std::uint64_t Remainder;
};

// (high·2^64 + low) ÷ divisor for high < divisor, so that the quotient fits in 64 bits
// (Knuth's algorithm D on 32-bit digits).
inline QuotientRemainder Divide128By64(std::uint64_t high, std::uint64_t low,
                                       std::uint64_t divisor) {
    constexpr std::uint64_t base = 1ULL << 32;
    const int shift = std::countl_zero(divisor);
    divisor <<= shift;
    const std::uint64_t divisorHigh = divisor >> 32, divisorLow = divisor & 0xFFFFFFFFu;
    const std::uint64_t numerator32 = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    const std::uint64_t numerator10 = low << shift;
    const std::uint64_t numeratorDigit1 = numerator10 >> 32;
    const std::uint64_t numeratorDigit0 = numerator10 & 0xFFFFFFFFu;

    std::uint64_t quotient1 = numerator32 / divisorHigh;
    std::uint64_t partial = numerator32 - quotient1 * divisorHigh;
    while (quotient1 >= base || quotient1 * divisorLow > partial * base + numeratorDigit1) {
        --quotient1;
        partial += divisorHigh;
        if (partial >= base)
            break;
    }
    const std::uint64_t numerator21 = numerator32 * base + numeratorDigit1 - quotient1 * divisor;

    std::uint64_t quotient0 = numerator21 / divisorHigh;
    partial = numerator21 - quotient0 * divisorHigh;
    while (quotient0 >= base || quotient0 * divisorLow > partial * base + numeratorDigit0) {
        --quotient0;
        partial += divisorHigh;
        if (partial >= base)
            break;
    }
    const std::uint64_t remainder = numerator21 * base + numeratorDigit0 - quotient0 * divisor;
    return {quotient1 * base + quotient0, remainder >> shift};
}

// Shifts (value, extra) right by `count` bits; every 1 bit shifted out of `extra` is kept as a
// set lowest bit ("jamming"), so rounding still sees that something was there.
inline Uint128 ShiftRightJam128(std::uint64_t value, std::uint64_t extra, std::int64_t count) {
    if (count <= 0)
        return {value, extra};
    if (count < 64) {
        const std::uint64_t lost = extra << (64 - count);
        return {value >> count, (value << (64 - count)) | (extra >> count) | (lost != 0)};
    }
    if (count == 64)
        return {0, value | (extra != 0)};
    if (count < 128) {
        const std::uint64_t lost = (value << (128 - count)) | extra;
        return {0, (value >> (count - 64)) | (lost != 0)};
    }
    return {0, (value | extra) != 0};
}

// An operand taken apart: the value is Significand × 2^(Exponent − 16383 − 63). Finite
// non-zero operands are normalised (integer bit set), denormals and pseudo-denormals included,
// so Exponent may go below 1.
struct Unpacked {
    bool Sign;
    std::int32_t Exponent;
    std::uint64_t Significand;
};

inline Unpacked UnpackNormalised(Extended value) {
    std::int32_t exponent = value.ExponentField();
    std::uint64_t significand = value.Significand;
    if (exponent == 0)
        exponent = 1;
    if (significand != 0 && (significand & Extended::IntegerBit) == 0) {
        const int shift = std::countl_zero(significand);
        significand <<= shift;
        exponent -= shift;
    }
    return {value.IsNegative(), exponent, significand};
}

inline bool IsSignalingNaN(Extended value) {
    return value.IsNaN() && (value.Significand & Extended::QuietNaNBit) == 0;
}

// The NaN (or the invalid fault) an operation with a NaN or unsupported operand gives,
// following the x87's choice: an unsupported encoding is invalid; a signalling NaN raises the
// invalid fault and is quieted; a quiet NaN wins over a signalling one, and of two NaNs of the
// same kind the one with the larger significand.
Flagged<Extended> PropagateNaN(Extended a, Extended b);
Flagged<Extended> PropagateNaN(Extended a);

// Rounds Significand·2^64 + extra (the extra word holding the bits below the significand, with
// any lost bit jammed into its lowest bit) to the extended format and packs it. `exponent` is
// biased and belongs to a significand with its integer bit set; results below the normal range
// are denormalised first and then rounded. Only this step raises overflow, underflow and
// inexact.
Flagged<Extended> RoundPack(bool sign, std::int32_t exponent, std::uint64_t significand,
                            std::uint64_t extra);

// The magnitude of a finite non-zero operand rounded to an integer, ties to even; the common
// core of RoundToIntegral and ToInt64.
struct IntegerMagnitude {
    std::uint64_t Magnitude;
    bool TooLarge;  // 2^64 or more; Magnitude is then of no use
    bool Inexact;
};
IntegerMagnitude RoundToIntegerMagnitude(const Unpacked& value);

}  // namespace pendulix::internal
