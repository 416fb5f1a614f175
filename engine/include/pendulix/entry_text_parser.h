// Reading the number a user typed into an entry field.
//
// The grammar is strict: blanks (U+0020 only), one optional sign, digits with an optional
// decimal mark, an optional exponent, blanks. The text is read up to its first U+0000. Digits are
// accumulated in extended arithmetic with a rounding after every step and then scaled with
// ScaleByPowerOfTen, so some results lie an ulp or more from the nearest extended real.
//   "12.5" -> 4002 C800000000000000      "-0" -> 8000 0000000000000000
//   "1E300" -> 43E3 BF21E44003ACDD2C      "1,5" under '.' -> invalid
#pragma once

#include <optional>
#include <string_view>

#include "extended.h"
#include "number_separators.h"

namespace pendulix {

// The value of a valid text; nothing for an invalid one, including one whose digits overflow.
std::optional<Extended> TryParseEntryText(std::u16string_view text, NumberSeparators separators);

// As TryParseEntryText, but an invalid text raises EConvertError quoting the whole text.
Extended ParseEntryText(std::u16string_view text, NumberSeparators separators);

}  // namespace pendulix
