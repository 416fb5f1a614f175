/*
 * Checks three tables of powers of ten against values worked out here in exact integer arithmetic,
 * then checks the bits and fault flags of ScaleByPowerOfTen. The tables step by 1, 32 and 512, so
 * a power splits into one entry of each: 300 is 12 + 9·32.
 */
#include "power_of_ten.h"

#include <gtest/gtest.h>

#include <vector>

#include "hex_literal.h"

namespace pendulix {
namespace {

// 10^power rounded to the nearest extended real, from an exact big integer (32-bit limbs, least
// significant first), independently of the generator script.
Extended NearestToPowerOfTen(int power) {
    std::vector<std::uint32_t> limbs{1};
    for (int i = 0; i < power; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            // The product fits in 64 bits: its low half stays in the limb and its high half, at
            // most 9, carries on.
            const std::uint64_t product = std::uint64_t{limb} * 10 + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    // Bits below index 0 read as zero, so a short number such as 10^0, whose top bit is 0, still
    // fills a 64-bit significand.
    const auto bit = [&](long index) {
        return index >= 0 && (limbs[index / 32] >> (index % 32)) & 1;
    };
    long top = static_cast<long>(limbs.size()) * 32 - 1;
    while (!bit(top))
        --top;

    std::uint64_t significand = 0;
    for (long index = top; index > top - 64; --index)
        significand = (significand << 1) | bit(index);
    const bool roundBit = bit(top - 64);
    // Records whether a set bit remains below the round bit, which separates a tie from a value
    // above one half.
    bool sticky = false;
    for (long index = top - 65; index >= 0 && !sticky; --index)
        sticky = bit(index);
    std::int32_t exponent = Extended::ExponentBias + static_cast<std::int32_t>(top);
    // Rounds to nearest, with a tie going to the even significand.
    if (roundBit && (sticky || (significand & 1))) {
        // An all-ones significand wraps to zero when rounded up; the value is then the next power
        // of two.
        if (++significand == 0) {
            significand = Extended::IntegerBit;
            ++exponent;
        }
    }
    return Extended::FromParts(false, static_cast<std::uint16_t>(exponent), significand);
}

TEST(PowersOfTen, EveryTableEntryIsTheNearestExtendedReal) {
    for (int a = 0; a < 32; ++a)
        EXPECT_EQ(SmallPowersOfTen[a], NearestToPowerOfTen(a)) << "10^" << a;
    for (int b = 1; b < 16; ++b)
        EXPECT_EQ(MediumPowersOfTen[b], NearestToPowerOfTen(32 * b)) << "10^" << 32 * b;
    // The largest sum of entries is 9·512 + 15·32 + 31 = 5119, hence the limit of 5120 tested
    // below.
    for (int c = 1; c < 10; ++c)
        EXPECT_EQ(LargePowersOfTen[c], NearestToPowerOfTen(512 * c)) << "10^" << 512 * c;
}

TEST(ScaleByPowerOfTen, RoundsAfterEveryStep) {
    const Extended one = Hex("3FFF 8000000000000000");
    struct Case {
        Extended value;
        int power;
        const char* expected;
    } cases[] = {
        {one, 0, "3FFF 8000000000000000"},
        {one, 27, "4058 CECB8F27F4200F3A"},   // exact
        {one, 300, "43E3 BF21E44003ACDD2C"},  // 10^12 × rounded 10^288: one ulp below the nearest
        {one, -300, "3C1A AB70FE17C79AC6CB"},
        {one, 4932, "7FFE D72CB2A95C7EF6CD"},
        {one, 5119, "7FFF 8000000000000000"},  // overflows
        {one, 5120, "7FFF 8000000000000000"},  // the limit: infinity without a fault
        {one, -5120, "0000 0000000000000000"},
        {Hex("BFFF 8000000000000000"), -9999, "0000 0000000000000000"},  // +0 whatever the sign
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToHex(ScaleByPowerOfTen(c.value, c.power).Value), c.expected) << c.power;
}

// 10^4999 overflows during a step and reports it, whereas 5120 gives infinity with no overflow
// flag. 10^-4950 lies below the smallest normal value.
TEST(ScaleByPowerOfTen, ReportsTheFaultsOfItsSteps) {
    const Extended one = Hex("3FFF 8000000000000000");
    EXPECT_TRUE(ScaleByPowerOfTen(one, 4999).Faults & FaultOverflow);
    EXPECT_FALSE(ScaleByPowerOfTen(one, 5120).Faults & FaultOverflow);
    EXPECT_FALSE(ScaleByPowerOfTen(one, 4932).Faults & FaultOverflow);
    EXPECT_TRUE(ScaleByPowerOfTen(one, -4950).Faults & FaultUnderflow);
}

}  // namespace
}  // namespace pendulix
