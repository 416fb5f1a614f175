// The formatter on any 10-byte encoding and any marks: it never crashes, and the text is one of
// the result forms within its length bounds.
#include <cstdlib>

#include <pendulix/result_formatter.h>

#include "fuzz_input.h"

namespace {

using namespace pendulix;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// "-"? integer digits grouped by threes, the decimal mark, two decimals: 4 to 27 units.
bool IsMaskForm(const std::u16string& text, NumberSeparators marks) {
    if (text.size() < 4 || text.size() > 27)
        return false;
    std::size_t position = text[0] == u'-' ? 1 : 0;
    const std::size_t decimals = text.size() - 2;
    if (!IsDigit(text[decimals]) || !IsDigit(text[decimals + 1]) ||
        text[decimals - 1] != marks.DecimalMark) {
        return false;
    }
    std::u16string integer = text.substr(position, decimals - 1 - position);
    if (marks.GroupingMark != 0) {
        // Every fourth unit from the right is the grouping mark.
        std::u16string digits;
        for (std::size_t i = 0; i < integer.size(); ++i) {
            const std::size_t fromRight = integer.size() - i;
            if (fromRight % 4 == 0) {
                if (integer[i] != marks.GroupingMark)
                    return false;
            } else {
                digits += integer[i];
            }
        }
        integer = digits;
    }
    if (integer.empty() || integer.size() > 18)
        return false;
    for (const char16_t c : integer) {
        if (!IsDigit(c))
            return false;
    }
    return integer.size() == 1 || integer[0] != u'0';
}

// "-"? d(mark d{1,14})? "E" exponent (18 to 4932, no sign, no leading zero): at most 22 units.
bool IsScientificForm(const std::u16string& text, NumberSeparators marks) {
    if (text.size() > 22)
        return false;
    std::size_t position = text[0] == u'-' ? 1 : 0;
    if (position >= text.size() || text[position] < u'1' || text[position] > u'9')
        return false;
    ++position;
    const std::size_t letter = text.rfind(u'E');  // the decimal mark may be an E too
    if (letter == std::u16string::npos || letter < position)
        return false;
    if (letter != position) {
        if (text[position] != marks.DecimalMark || letter - position - 1 < 1 ||
            letter - position - 1 > 14) {
            return false;
        }
        for (std::size_t i = position + 1; i < letter; ++i) {
            if (!IsDigit(text[i]))
                return false;
        }
        if (text[letter - 1] == u'0')
            return false;  // trailing zeros are dropped
    }
    const std::u16string exponent = text.substr(letter + 1);
    if (exponent.empty() || exponent.size() > 4 || exponent[0] == u'0')
        return false;
    int value = 0;
    for (const char16_t c : exponent) {
        if (!IsDigit(c))
            return false;
        value = value * 10 + (c - u'0');
    }
    return value >= 18 && value <= 4932;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const Extended value = input.Encoding();
    const NumberSeparators marks{.DecimalMark = input.Unit(), .GroupingMark = input.Unit()};
    const std::u16string text = ResultToText(value, marks);
    const bool known = text == u"INF" || text == u"-INF" || text == u"NAN" ||
                       IsMaskForm(text, marks) || IsScientificForm(text, marks);
    if (!known)
        std::abort();
    return 0;
}
