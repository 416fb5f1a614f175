// Test support: extended reals written as "SSSS MMMMMMMMMMMMMMMM", the sign-and-exponent field
// and the significand in hexadecimal, so awkward values are built from their bits.
#pragma once

#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>

#include <pendulix/extended.h>

namespace pendulix {

inline Extended Hex(const std::string& text) {
    if (text.size() != 21 || text[4] != ' ')
        throw std::invalid_argument("bad hex: " + text);
    return {static_cast<std::uint16_t>(std::stoul(text.substr(0, 4), nullptr, 16)),
            std::stoull(text.substr(5), nullptr, 16)};
}

inline std::string ToHex(Extended value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%04X %016llX", value.SignExponent,
                  static_cast<unsigned long long>(value.Significand));
    return buffer;
}

// Lets GoogleTest print extended values in their hex form.
inline void PrintTo(Extended value, std::ostream* out) {
    *out << ToHex(value);
}

}  // namespace pendulix
