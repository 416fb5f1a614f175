#include <string>

#include <pendulix/result_formatter.h>

#include "power_of_ten.h"

namespace pendulix {

namespace {

constexpr int StageOneDigits = 18;

// Stage 1: the value brought to an 18-digit integer N (0.N × 10^E), in extended arithmetic.
struct StageOneDigits18 {
    std::string Digits;  // exactly 18 ASCII digits
    int Exponent;
};

StageOneDigits18 ToEighteenDigits(Extended value) {
    const int binaryExponent = value.ExponentField() - Extended::ExponentBias;
    // 19728 / 65536 is just below log10(2). The shift floors towards minus infinity.
    int exponent = ((binaryExponent * 19728) >> 16) + 1;
    const Extended magnitude = Extended::FromParts(false, value.ExponentField(), value.Significand);
    Extended scaled =
        RoundToIntegral(ScaleByPowerOfTen(magnitude, StageOneDigits - exponent).Value).Value;
    // y may reach 2^63 and beyond, so the comparison is made on the extended values (both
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

void AppendAscii(std::u16string& text, std::string_view ascii) {
    text.append(ascii.begin(), ascii.end());
}

std::u16string MaskForm(const RoundedDecimal& rounded, NumberSeparators separators) {
    std::u16string text;
    if (rounded.IsNegative)
        text += u'-';
    const auto digitAt = [&](int place) -> char16_t {  // place 1 is the first digit
        return place >= 1 && place <= static_cast<int>(rounded.DigitString.size())
                   ? rounded.DigitString[place - 1]
                   : u'0';
    };
    if (rounded.PointPosition <= 0) {
        text += u'0';
    } else {
        for (int place = 1; place <= rounded.PointPosition; ++place) {
            text += digitAt(place);
            const int digitsToTheRight = rounded.PointPosition - place;
            if (digitsToTheRight > 0 && digitsToTheRight % 3 == 0 && separators.GroupingMark != 0) {
                text += separators.GroupingMark;
            }
        }
    }
    text += separators.DecimalMark;
    text += digitAt(rounded.PointPosition + 1);
    text += digitAt(rounded.PointPosition + 2);
    return text;
}

std::u16string ScientificForm(Extended value, NumberSeparators separators) {
    const RoundedDecimal rounded = RoundToDecimal(value, 15, std::nullopt);
    std::u16string text;
    if (rounded.IsNegative)
        text += u'-';
    text += rounded.DigitString[0];
    if (rounded.DigitString.size() > 1) {
        text += separators.DecimalMark;
        AppendAscii(text, std::string_view(rounded.DigitString).substr(1));
    }
    text += u'E';
    AppendAscii(text, std::to_string(rounded.PointPosition - 1));
    return text;
}

}  // namespace

RoundedDecimal RoundToDecimal(Extended value, int significantDigits, std::optional<int> decimals) {
    StageOneDigits18 stageOne = ToEighteenDigits(value);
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

std::u16string ResultToText(Extended value, NumberSeparators separators) {
    if (value.ExponentField() == Extended::MaxExponentField) {
        if (value.IsNaN())
            return u"NAN";
        return value.IsNegative() ? u"-INF" : u"INF";
    }
    if (value.ExponentField() == 0)
        return MaskForm({}, separators);
    // An exponent with a clear integer bit (an "unnormal") cannot come out of a calculation;
    // the x87 refuses such an encoding as an operand, and so it is shown as not a number.
    if (value.IsUnsupported())
        return u"NAN";

    const RoundedDecimal rounded = RoundToDecimal(value, StageOneDigits, 2);
    if (rounded.PointPosition > StageOneDigits)
        return ScientificForm(value, separators);
    return MaskForm(rounded, separators);
}

}  // namespace pendulix
