// Writing a result in the fixed mask "###,##0.00".
//
// The digits come from a two-stage rounding: first to 18 significant digits in extended
// arithmetic (ties to even at each stated step), then that digit string to two decimals, with
// halfway cases rounded away from zero. Results of 10^18 or more after rounding are written in a
// scientific form with at most 15 significant digits.
//   ResultToText(2.675 nearest) -> "2.68"     ResultToText(0.125) -> "0.13"
//   ResultToText(-0.004) -> "0.00"            ResultToText(1234567.891, ',' '.') -> "1.234.567,89"
//   ResultToText(1.5e18) -> "1.5E18"          ResultToText(+inf) -> "INF"
#pragma once

#include <optional>
#include <string>

#include "extended.h"
#include "number_separators.h"

namespace pendulix {

inline constexpr std::u16string_view ResultMask = u"###,##0.00";

struct RoundedDecimal {
    std::string DigitString;  // up to 18 ASCII digits, never ending in '0'; empty for zero
    int PointPosition = 0;    // the value is 0.DigitString × 10^PointPosition
    bool IsNegative = false;  // only ever true when DigitString is not empty

    friend bool operator==(const RoundedDecimal&, const RoundedDecimal&) = default;
};

// decimals = nullopt means unlimited. `value` must be finite and normal.
//   RoundToDecimal(1234.5, 18, 2) -> {"12345", 4, false}
RoundedDecimal RoundToDecimal(Extended value, int significantDigits, std::optional<int> decimals);

// Total: every encoding gives a text and nothing is raised.
std::u16string ResultToText(Extended value, NumberSeparators separators);

}  // namespace pendulix
