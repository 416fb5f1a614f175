/*
 * Pins the text form of an extended real in both directions: ToHex must write four upper-case
 * digits, a blank and sixteen more, while FromHex accepts either case and gives an empty optional
 * for malformed text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <pendulix/extended_hex.h>

namespace pendulix {
namespace {

TEST(ExtendedHex, WritesUpperCaseAndReadsEitherCase) {
    EXPECT_EQ(ToHex({0xBFFB, 0xCCCCCCCCCCCCCCCDULL}), "BFFB CCCCCCCCCCCCCCCD");
    EXPECT_EQ(ToHex({}), "0000 0000000000000000");
    const std::optional<Extended> read = FromHex("7ffe abCDef0123456789");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SignExponent, 0x7FFE);
    EXPECT_EQ(read->Significand, 0xABCDEF0123456789ULL);
}

TEST(ExtendedHex, RejectsAnyOtherText) {
    // The rows with a sign, a 0x prefix or a leading blank keep the right length and separator;
    // strtoul-style parsing would accept them.
    const char* texts[] = {
        "",
        "3FFF8000000000000000",   // no blank
        "3FFF  800000000000000",  // blank in the wrong place
        "3FFF 80000000000000000",
        "3FF 8000000000000000",  // a digit too many, too few
        "3FFF 80000000000000GG",
        "+3FF 8000000000000000",
        "-3FF 8000000000000000",
        "0x3F 8000000000000000",
        "3FFF 0x00000000000000",
        " 3FF 8000000000000000",
    };
    for (const char* text : texts)
        EXPECT_FALSE(FromHex(text)) << '"' << text << '"';
}

}  // namespace
}  // namespace pendulix
