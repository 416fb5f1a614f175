#include "round_to_decimal.h"

#include <algorithm>
#include <cassert>

#include "power_of_ten.h"

namespace pendulix {

namespace {

// Stage 1: the value brought to an 18-digit integer N (0.N × 10^E), in extended arithmetic.
struct StageOneDecimal {
    std::string Digits;  // exactly 18 ASCII digits
    int Exponent;
};

StageOneDecimal ToEighteenDigits(Extended value) {
    const int binaryExponent = value.ExponentField() - Extended::ExponentBias;
    // 19728 / 65536 is just below log10(2). The shift floors towards minus infinity.
    int exponent = ((binaryExponent * 19728) >> 16) + 1;
    const Extended magnitude = Extended::FromParts(false, value.ExponentField(), value.Significand);
    Extended scaled =
        RoundToIntegral(ScaleByPowerOfTen(magnitude, StageOneDigits - exponent).Value).Value;
    // scaled may reach 2^63 and beyond, so the comparison is made on the extended values (both
    // positive and normal, hence ordered by exponent field, then significand).
    const Extended tenToThe18 = SmallPowersOfTen[18];
    if (scaled.ExponentField() > tenToThe18.ExponentField() ||
        (scaled.ExponentField() == tenToThe18.ExponentField() &&
         scaled.Significand >= tenToThe18.Significand)) {
        scaled = Divide(scaled, SmallPowersOfTen[1]).Value;
        ++exponent;
    }
    // N is below 10^18 now: exactly 18 digits, with leading zeros where it is shorter.
    std::string digits(StageOneDigits, '0');
    auto integer = static_cast<std::uint64_t>(ToInt64(scaled).Value);
    for (int place = StageOneDigits - 1; place >= 0 && integer != 0; --place, integer /= 10) {
        digits[place] = static_cast<char>('0' + integer % 10);
    }
    return {std::move(digits), exponent};
}

}  // namespace

RoundedDecimal RoundToDecimal(Extended value, int significantDigits, std::optional<int> decimals) {
    assert(!value.IsUnsupported() && value.ExponentField() != 0 &&
           value.ExponentField() != Extended::MaxExponentField);
    assert(significantDigits >= 1 && significantDigits <= StageOneDigits);
    StageOneDecimal stageOne = ToEighteenDigits(value);
    std::string& digits = stageOne.Digits;
    int exponent = stageOne.Exponent;

    // Stage 2: the digit string to the requested places, halfway cases away from zero.
    if (decimals) {
        const int lastPlace = exponent + *decimals;
        if (lastPlace < 0)
            return {};
        significantDigits = std::min(significantDigits, lastPlace);
    }
    if (significantDigits < StageOneDigits) {
        const bool roundUp = digits[significantDigits] >= '5';
        digits.resize(significantDigits);
        if (roundUp) {
            int place = significantDigits - 1;
            while (place >= 0 && digits[place] == '9')
                digits[place--] = '0';
            if (place >= 0) {
                ++digits[place];
            } else {
                digits.assign(1, '1');  // the carry passed the first digit (or there was none)
                ++exponent;
            }
        }
    }
    const std::size_t lastNonZero = digits.find_last_not_of('0');
    if (lastNonZero == std::string::npos)
        return {};
    digits.resize(lastNonZero + 1);
    return {std::move(digits), exponent, value.IsNegative()};
}

}  // namespace pendulix
