// Extended reals written as their bits: "SSSS MMMMMMMMMMMMMMMM", the 16-bit sign-and-exponent
// field, one blank and the 64-bit significand, in hexadecimal. Every encoding has exactly one
// such text, so values can be written down, compared and read back without any rounding.
//   ToHex(0.1 nearest) -> "3FFB CCCCCCCCCCCCCCCD"     ToHex(-0) -> "8000 0000000000000000"
//   FromHex("4002 c800000000000000") -> 12.5           FromHex("3FFF 80") -> nothing
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "extended.h"

namespace pendulix {

// Upper-case digits, always 21 characters.
std::string ToHex(Extended value);

// Exactly 4 and 16 hexadecimal digits of either case, separated by one blank; nothing for any
// other text (signs, "0x" prefixes and blanks elsewhere included).
std::optional<Extended> FromHex(std::string_view text);

}  // namespace pendulix
