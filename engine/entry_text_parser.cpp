#include <cstdint>

#include <pendulix/entry_text_parser.h>
#include <pendulix/exceptions.h>

#include "power_of_ten.h"

namespace pendulix {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The digits of the number, accumulated as one decimal integer: ×10 and + digit, each rounded.
// While the value is an integer below 2^64 both steps are exact, so plain integer arithmetic
// gives the same bits; the extended arithmetic takes over from the first step that is not.
class DigitAccumulator {
  public:
    void Append(unsigned digit) {
        if (exact_) {
            constexpr std::uint64_t limit = (UINT64_MAX - 9) / 10;
            if (integer_ <= limit) {
                integer_ = integer_ * 10 + digit;
                return;
            }
            exact_ = false;
            value_ = FromUInt64(integer_);
        }
        Step(Multiply(value_, SmallPowersOfTen[1]));
        Step(Add(value_, FromUInt64(digit)));
    }

    Extended Value() const { return exact_ ? FromUInt64(integer_) : value_; }
    FloatFaults Faults() const { return faults_; }

  private:
    void Step(const Flagged<Extended>& result) {
        value_ = result.Value;
        faults_ |= result.Faults;
    }

    bool exact_ = true;
    std::uint64_t integer_ = 0;
    Extended value_;
    FloatFaults faults_ = FaultNone;
};

}  // namespace

std::optional<Extended> TryParseEntryText(std::u16string_view text, NumberSeparators separators) {
    // Only the part before the first U+0000 is read; a U+0000 decimal mark therefore never
    // matches, not even the end of the text.
    text = text.substr(0, text.find(u'\0'));
    std::size_t position = 0;
    const auto next = [&]() -> char16_t { return position < text.size() ? text[position] : 0; };
    const auto skipBlanks = [&] {
        while (next() == u' ')
            ++position;
    };

    skipBlanks();
    const char16_t sign = next();
    if (sign == u'+' || sign == u'-')
        ++position;

    const std::size_t numberStart = position;
    DigitAccumulator accumulator;
    std::int64_t fractionDigits = 0;
    while (IsDigit(next()))
        accumulator.Append(text[position++] - u'0');
    if (position < text.size() && text[position] == separators.DecimalMark) {
        ++position;
        while (IsDigit(next())) {
            accumulator.Append(text[position++] - u'0');
            ++fractionDigits;
        }
    }
    if (position == numberStart)
        return std::nullopt;

    int exponent = 0;
    if (next() == u'E' || next() == u'e') {
        ++position;
        const char16_t exponentSign = next();
        if (exponentSign == u'+' || exponentSign == u'-')
            ++position;
        // Reading stops once the exponent reaches 500; a digit left over makes the text invalid.
        while (exponent < 500 && IsDigit(next()))
            exponent = exponent * 10 + (text[position++] - u'0');
        if (exponentSign == u'-')
            exponent = -exponent;
    }

    skipBlanks();
    if (position != text.size())
        return std::nullopt;

    const std::int64_t scale = exponent - fractionDigits;
    const int clampedScale = scale < -5120 ? -5120 : static_cast<int>(scale);
    const Flagged<Extended> scaled = ScaleByPowerOfTen(accumulator.Value(), clampedScale);
    // The faults are sticky over the whole conversion: an accumulator that overflowed makes the
    // text invalid even when scaling would have brought it back into range.
    if ((accumulator.Faults() | scaled.Faults) & (FaultOverflow | FaultInvalid))
        return std::nullopt;
    return sign == u'-' ? scaled.Value.Negated() : scaled.Value;
}

Extended ParseEntryText(std::u16string_view text, NumberSeparators separators) {
    if (const std::optional<Extended> value = TryParseEntryText(text, separators))
        return *value;
    std::u16string message(InvalidFloatValueTemplate);
    message.replace(message.find(u"%s"), 2, text);
    throw EConvertError(std::move(message));
}

}  // namespace pendulix
