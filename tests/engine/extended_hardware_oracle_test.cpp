// The software extended real against the x87's own 80-bit arithmetic, which runs here with a
// 64-bit significand and rounding to nearest: random operands over the whole range, denormals,
// operands whose results are exact ties, quotients just above a tie, near overflow and near
// underflow. Bits and fault flags must agree. Where long double is not the 80-bit format the
// test reports itself skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include <pendulix/extended.h>

#include "extended_internal.h"
#include "hex_literal.h"
#include "x87_hardware.h"

namespace pendulix {
namespace {

enum class Operation { Multiply, Divide, Add, Subtract, RoundToIntegral, ToInt64 };

// One operation on the hardware; volatile keeps the compiler from folding it.
Flagged<Extended> OnHardware(Operation operation, Extended a, Extended b) {
    volatile long double x = ToHardware(a), y = ToHardware(b);
    std::feclearexcept(FE_ALL_EXCEPT);
    long double result = 0;
    switch (operation) {
        case Operation::Multiply:
            result = x * y;
            break;
        case Operation::Divide:
            result = x / y;
            break;
        case Operation::Add:
            result = x + y;
            break;
        case Operation::Subtract:
            result = x - y;
            break;
        case Operation::RoundToIntegral:
            result = rintl(x);
            break;
        case Operation::ToInt64: {
            const long long integer = llrintl(x);
            const FloatFaults faults = HardwareFaults();
            return {{0, static_cast<std::uint64_t>(integer)}, faults};
        }
    }
    volatile long double stored = result;
    const FloatFaults faults = HardwareFaults();
    return {FromHardware(stored), faults};
}

Flagged<Extended> InSoftware(Operation operation, Extended a, Extended b) {
    switch (operation) {
        case Operation::Multiply:
            return Multiply(a, b);
        case Operation::Divide:
            return Divide(a, b);
        case Operation::Add:
            return Add(a, b);
        case Operation::Subtract:
            return Subtract(a, b);
        case Operation::RoundToIntegral:
            return RoundToIntegral(a);
        case Operation::ToInt64: {
            const Flagged<std::int64_t> integer = ToInt64(a);
            return {{0, static_cast<std::uint64_t>(integer.Value)}, integer.Faults};
        }
    }
    return {};
}

// Operands drawn to reach every path: all exponents, denormals, zeros, infinities, and
// exponents clustered where results overflow, underflow or stay integral.
class OperandSource {
  public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    Extended Next() {
        const bool sign = Bits(1);
        switch (Bits(4)) {
            case 0:
                return Extended::FromParts(sign, 0, Bits(64) >> Bits(6));  // denormal
            case 1:
                return Extended::FromParts(sign, Near(0x3FFF, 70), Significand());
            case 2:
                return Extended::FromParts(sign, Near(0x7FFE, 8), Significand());
            case 3:
                return Extended::FromParts(sign, Near(1, 8), Significand());
            case 4:
                return Extended::FromParts(sign, Near(0x5FFE, 40),
                                           Significand());  // products overflow
            case 5:
                return Extended::FromParts(sign, Near(0x1FFF, 40),
                                           Significand());  // products underflow
            case 6:
                return Extended::FromParts(sign, Near(0x3FFF, 4), ShortSignificand());
            case 7:
                switch (Bits(2)) {
                    case 0:
                        return Extended::Zero(sign);
                    case 1:
                        return Extended::Infinity(sign);
                    default:
                        return Extended::FromParts(sign, Bits(15), Significand());
                }
            default:
                return Extended::FromParts(sign, static_cast<std::uint16_t>(1 + Bits(15) % 0x7FFE),
                                           Significand());
        }
    }

    // A pair whose exact product or sum needs exactly one bit more than the format holds, so
    // that rounding meets a tie.
    std::pair<Extended, Extended> TiePair(Operation operation) {
        const bool signA = Bits(1), signB = Bits(1);
        if (operation == Operation::Multiply) {
            // Odd 33-bit times odd 32-bit: a 64- or 65-bit product with its lowest bit set.
            const std::uint64_t x = (1ULL << 32) | Bits(32) | 1, y = (1ULL << 31) | Bits(31) | 1;
            const Extended a = FromUInt64(x), b = FromUInt64(y);
            return {Extended::FromParts(signA, a.ExponentField() + Near(0, 30), a.Significand),
                    Extended::FromParts(signB, b.ExponentField() - Near(0, 30), b.Significand)};
        }
        const std::uint16_t exponent = static_cast<std::uint16_t>(1 + Bits(15) % 0x7FFD);
        const Extended a = Extended::FromParts(signA, exponent, Significand() | 1);
        const int shift = static_cast<int>(1 + Bits(2));
        return {a, Extended::FromParts(
                       signB,
                       static_cast<std::uint16_t>(exponent > shift ? exponent - shift : exponent),
                       Significand() | 1)};
    }

    // A division whose exact quotient lies just above a tie: the 64 quotient bits after the kept
    // ones are exactly 1000...0 and a remainder is still left, so the quotient must round up to
    // `RoundedSignificand`. Only the remainder tells it from a tie, which would round to even.
    struct QuotientAboveTie {
        Extended Dividend, Divisor;
        std::uint64_t RoundedSignificand;
    };
    QuotientAboveTie DivisionJustAboveATie() {
        for (;;) {
            // With an odd divisor significand B and t = -1/B modulo 2^64, the dividend
            // significand A = (B·(2^64 + t) + 1) / 2^64 (or half of it, when that does not fit)
            // gives A·2^127 = B·(Q·2^64 + 2^63) + 2^63 with Q = 2^63 + (t - 1)/2: the kept
            // quotient Q, then exactly one half, then a remainder of 2^63.
            const std::uint64_t sigB = Significand() | 1;
            std::uint64_t inverse = sigB;  // Newton's iteration doubles the correct low bits
            for (int step = 0; step < 5; ++step)
                inverse *= 2 - sigB * inverse;
            const std::uint64_t t = 0 - inverse;
            const std::uint64_t carry = internal::Multiply64To128(sigB, t).High + 1;
            std::uint64_t sigA;
            int extraExponent;
            if (carry < 0 - sigB) {
                sigA = sigB + carry;
                extraExponent = 0;
            } else if (carry % 2 == 1) {
                sigA = (carry >> 1) + (sigB >> 1) + 1;  // (carry + sigB) / 2, below sigB
                extraExponent = 1;
            } else {
                continue;
            }
            // The quotient's exponent field anywhere in the normal range.
            const int expZ = 1 + static_cast<int>(Bits(15) % 0x7FFE);
            const int expB = 1 + static_cast<int>(Bits(15) % 0x7FFE);
            const int expA = expZ + expB - Extended::ExponentBias + extraExponent;
            if (expA < 1 || expA > 0x7FFE)
                continue;
            const bool signA = Bits(1), signB = Bits(1);
            return {Extended::FromParts(signA, static_cast<std::uint16_t>(expA), sigA),
                    Extended::FromParts(signB, static_cast<std::uint16_t>(expB), sigB),
                    Extended::IntegerBit + (t >> 1) + 1};
        }
    }

  private:
    std::uint64_t Bits(int count) { return count == 0 ? 0 : random_() >> (64 - count); }
    std::uint64_t Significand() { return Extended::IntegerBit | Bits(63); }
    std::uint64_t ShortSignificand() {
        return Extended::IntegerBit | (Bits(63) & ~((1ULL << Bits(6)) - 1));
    }
    std::uint16_t Near(int centre, int spread) {
        const int exponent = centre + static_cast<int>(Bits(16) % (2 * spread + 1)) - spread;
        return static_cast<std::uint16_t>(std::clamp(exponent, 0, 0x7FFF));
    }

    std::mt19937_64 random_;
};

const char* Name(Operation operation) {
    constexpr const char* names[] = {"Multiply", "Divide",          "Add",
                                     "Subtract", "RoundToIntegral", "ToInt64"};
    return names[static_cast<int>(operation)];
}

void ExpectSameAsHardware(Operation operation, Extended a, Extended b, int& failures) {
    const Flagged<Extended> expected = OnHardware(operation, a, b);
    const Flagged<Extended> actual = InSoftware(operation, a, b);
    if (expected.Value == actual.Value && expected.Faults == actual.Faults)
        return;
    if (++failures <= 10) {
        ADD_FAILURE() << Name(operation) << "(" << ToHex(a) << ", " << ToHex(b) << "): hardware "
                      << ToHex(expected.Value) << " faults " << int(expected.Faults)
                      << ", software " << ToHex(actual.Value) << " faults " << int(actual.Faults);
    }
}

constexpr Operation AllOperations[] = {
    Operation::Multiply, Operation::Divide,          Operation::Add,
    Operation::Subtract, Operation::RoundToIntegral, Operation::ToInt64};

// PENDULIX_ORACLE_ROUNDS and PENDULIX_ORACLE_SEED make a longer or different run by hand.
long EnvironmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

TEST(ExtendedAgainstHardware, RandomOperandsOverTheWholeRange) {
    if (!HardwareIsX87Extended)
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    OperandSource source(EnvironmentNumber("PENDULIX_ORACLE_SEED", 20261216));
    int failures = 0;
    const long rounds = EnvironmentNumber("PENDULIX_ORACLE_ROUNDS", 100000);
    for (long i = 0; i < rounds; ++i) {
        for (const Operation operation : AllOperations) {
            ExpectSameAsHardware(operation, source.Next(), source.Next(), failures);
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(ExtendedAgainstHardware, ExactTies) {
    if (!HardwareIsX87Extended)
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    OperandSource source(4951);
    int failures = 0;
    for (int i = 0; i < 50000; ++i) {
        for (const Operation operation :
             {Operation::Multiply, Operation::Add, Operation::Subtract}) {
            const auto [a, b] = source.TiePair(operation);
            ExpectSameAsHardware(operation, a, b, failures);
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(ExtendedAgainstHardware, QuotientsJustAboveATie) {
    if (!HardwareIsX87Extended)
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    OperandSource source(6151);
    int failures = 0, notRoundedUp = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto [dividend, divisor, roundedSignificand] = source.DivisionJustAboveATie();
        ExpectSameAsHardware(Operation::Divide, dividend, divisor, failures);
        // The hardware confirms that each case is what it claims to be.
        if (OnHardware(Operation::Divide, dividend, divisor).Value.Significand !=
            roundedSignificand)
            ++notRoundedUp;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(notRoundedUp, 0);
}

TEST(ExtendedAgainstHardware, IntegerConversionNearHalves) {
    if (!HardwareIsX87Extended)
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    int failures = 0;
    for (std::uint16_t exponent = 0x3FFD; exponent <= 0x4040; ++exponent) {
        for (const std::uint64_t significand :
             {0x8000000000000000ULL, 0xC000000000000000ULL, 0xFFFFFFFFFFFFFFFFULL,
              0xA000000000000001ULL, 0xE000000000000000ULL, 0x8000000000000001ULL}) {
            for (const bool sign : {false, true}) {
                const Extended value = Extended::FromParts(sign, exponent, significand);
                ExpectSameAsHardware(Operation::RoundToIntegral, value, {}, failures);
                ExpectSameAsHardware(Operation::ToInt64, value, {}, failures);
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// Encodings a calculation never makes: NaNs, unnormals, pseudo-denormals, pseudo-infinities.
TEST(ExtendedAgainstHardware, UnusualEncodings) {
    if (!HardwareIsX87Extended)
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    const Extended unusual[] = {
        Hex("7FFF C000000000000000"), Hex("FFFF C000000000000001"), Hex("7FFF 8000000000000001"),
        Hex("7FFF A000000000000000"), Hex("FFFF 4000000000000000"), Hex("7FFF 0000000000000000"),
        Hex("4000 4000000000000000"), Hex("3FFF 0000000000000000"), Hex("0000 8000000000000000"),
        Hex("8000 C000000000000001"), Hex("3FFF 8000000000000000"), Hex("0000 0000000000000001"),
        Hex("7FFF 8000000000000000"), Hex("8000 0000000000000000"), Hex("7FFF C000000000000001"),
    };
    int failures = 0;
    for (const Extended a : unusual) {
        for (const Extended b : unusual) {
            for (const Operation operation : AllOperations)
                ExpectSameAsHardware(operation, a, b, failures);
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace pendulix
