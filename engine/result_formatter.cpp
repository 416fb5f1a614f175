/*
 * Turns an extended-precision value into the text shown for it. ResultToText settles NaN, infinity
 * and zero first, because RoundToDecimal accepts only finite, normal values. The rest is rounded
 * to two decimals and laid out by MaskForm; a number too long for that goes to ScientificForm,
 * which rounds the original value afresh.
 */
#include <string>

#include <pendulix/result_formatter.h>

#include "round_to_decimal.h"

namespace pendulix {

namespace {

void AppendAscii(std::u16string& text, std::string_view ascii) {
    text.append(ascii.begin(), ascii.end());
}

std::u16string MaskForm(const RoundedDecimal& rounded, NumberSeparators separators) {
    std::u16string text;
    if (rounded.IsNegative)
        text += u'-';
    // A place outside the digit string reads as zero. That restores the trailing zeros
    // RoundedDecimal drops and the zeros between the point and the first digit: "5" with
    // PointPosition -1 asks for places 0 and 1, giving 0.05.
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
    // 0.DDD × 10^P equals D.DD × 10^(P-1), so 10^20, held as "1" with PointPosition 21, becomes
    // 1E20.
    AppendAscii(text, std::to_string(rounded.PointPosition - 1));
    return text;
}

}  // namespace

std::u16string ResultToText(Extended value, NumberSeparators separators) {
    if (value.ExponentField() == Extended::MaxExponentField) {
        if (value.IsNaN())
            return u"NAN";
        return value.IsNegative() ? u"-INF" : u"INF";
    }
    // A zero exponent field covers both zeros and the denormals; the empty RoundedDecimal shows
    // them all as an unsigned zero with two decimals.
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
