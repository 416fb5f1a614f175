// The calculate command: X = B × C ÷ A.
#pragma once

#include <string>
#include <string_view>

#include "number_separators.h"

namespace pendulix {

// Parses B, then C, forms the product (rounded once, overflow raised before A is looked at),
// parses A, divides and formats. The first failing step decides what is raised:
// EConvertError naming the rejected text, EOverflow, EZeroDivide (A zero, product not) or
// EInvalidOp (both zero).
//   CalculateFourthProportional(u"4", u"1500", u"3000",
//                               {.DecimalMark = u'.', .GroupingMark = u','}) -> u"1,125,000.00"
std::u16string CalculateFourthProportional(std::u16string_view textA, std::u16string_view textB,
                                           std::u16string_view textC, NumberSeparators separators);

}  // namespace pendulix
