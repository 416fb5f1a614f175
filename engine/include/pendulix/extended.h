// The 80-bit extended real as a portable software model.
//
// Every operation is carried out in integer arithmetic and rounded once, to nearest with ties
// to even, on a 64-bit significand, with gradual underflow. The results and fault flags are bit
// for bit those of the x87 unit with precision control at 64 bits and rounding to nearest, on
// every host and with every compiler.
#pragma once

#include <cstdint>

namespace pendulix {

// Sign bit and 15-bit biased exponent in `SignExponent`, explicit integer bit at the top of
// `Significand`.
struct Extended {
    std::uint16_t SignExponent = 0;
    std::uint64_t Significand = 0;

    static constexpr std::uint16_t ExponentBias = 0x3FFF;
    static constexpr std::uint16_t MaxExponentField = 0x7FFF;
    static constexpr std::uint64_t IntegerBit = 0x8000000000000000ULL;
    // Set in a quiet NaN, clear in a signalling one.
    static constexpr std::uint64_t QuietNaNBit = 0x4000000000000000ULL;

    constexpr bool IsNegative() const { return (SignExponent & 0x8000) != 0; }
    constexpr std::uint16_t ExponentField() const { return SignExponent & 0x7FFF; }
    constexpr bool IsZero() const { return Significand == 0 && ExponentField() == 0; }
    constexpr bool IsInfinity() const {
        return ExponentField() == MaxExponentField && Significand == IntegerBit;
    }
    constexpr bool IsNaN() const {
        return ExponentField() == MaxExponentField && (Significand & IntegerBit) != 0 &&
               (Significand & ~IntegerBit) != 0;
    }
    constexpr Extended Negated() const {
        return {static_cast<std::uint16_t>(SignExponent ^ 0x8000), Significand};
    }
    // Exponent field 1 to 32767 with a clear integer bit: encodings the x87 refuses as operands.
    constexpr bool IsUnsupported() const {
        return ExponentField() != 0 && (Significand & IntegerBit) == 0;
    }

    // The same encoding, bit for bit; not the numeric comparison of the hardware: +0 and -0
    // differ, a NaN equals itself, and two NaNs differ when their bits do.
    friend constexpr bool operator==(Extended, Extended) = default;

    static constexpr Extended FromParts(bool negative, std::uint16_t exponentField,
                                        std::uint64_t significand) {
        return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponentField & 0x7FFF)),
                significand};
    }
    static constexpr Extended Zero(bool negative = false) { return FromParts(negative, 0, 0); }
    static constexpr Extended Infinity(bool negative = false) {
        return FromParts(negative, MaxExponentField, IntegerBit);
    }
    // The x87 "real indefinite", produced by every invalid operation.
    static constexpr Extended DefaultNaN() { return {0xFFFF, IntegerBit | QuietNaNBit}; }
};

// Fault flags raised by one operation. They are returned with its result, never kept globally.
enum FloatFault : std::uint8_t {
    FaultNone = 0,
    FaultInvalid = 1,
    FaultDivideByZero = 4,
    FaultOverflow = 8,
    FaultUnderflow = 16,
    FaultInexact = 32,
};
using FloatFaults = std::uint8_t;

template <typename T>
struct Flagged {
    T Value;
    FloatFaults Faults = FaultNone;
};

Flagged<Extended> Multiply(Extended a, Extended b);
Flagged<Extended> Divide(Extended a, Extended b);
Flagged<Extended> Add(Extended a, Extended b);
Flagged<Extended> Subtract(Extended a, Extended b);

// The nearest integral value, ties to even, kept in the extended format (the sign of a value
// that rounds to zero is kept): RoundToIntegral(2.5) -> 2, RoundToIntegral(-0.5) -> -0.
Flagged<Extended> RoundToIntegral(Extended a);

// Conversion to a 64-bit integer, ties to even. Out of range, infinities and NaNs raise the
// invalid fault and give INT64_MIN, as the hardware's integer indefinite.
Flagged<std::int64_t> ToInt64(Extended a);

// Exact conversion of an unsigned integer.
Extended FromUInt64(std::uint64_t value);

}  // namespace pendulix
