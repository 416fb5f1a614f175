// Writing a result in the fixed mask "###,##0.00".
//
// The digits come from a two-stage rounding: first to 18 significant digits in extended
// arithmetic (ties to even at each stated step), then that digit string to two decimals, with
// halfway cases rounded away from zero. Results of 10^18 or more after rounding are written in a
// scientific form with at most 15 significant digits.
//   ResultToText(2.675 nearest) -> "2.68"     ResultToText(0.125) -> "0.13"
//   ResultToText(-0.004) -> "0.00"            ResultToText(1.5e18) -> "1.5E18"
//   ResultToText(1234567.891, {.DecimalMark = u',', .GroupingMark = u'.'}) -> "1.234.567,89"
//   ResultToText(+inf) -> "INF"
#pragma once

#include <string>

#include "extended.h"
#include "number_separators.h"

namespace pendulix {

// Total: every encoding gives a text and nothing is raised.
std::u16string ResultToText(Extended value, NumberSeparators separators);

}  // namespace pendulix
