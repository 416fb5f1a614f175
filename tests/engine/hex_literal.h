// Test support: extended reals in tables written by their bits ("SSSS MMMMMMMMMMMMMMMM"), so
// awkward values are built exactly, and printed the same way by GoogleTest.
#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <pendulix/extended_hex.h>

namespace pendulix {

// A mistyped literal is an error in the test itself, not a value.
inline Extended Hex(const std::string& text) {
    const std::optional<Extended> value = FromHex(text);
    if (!value)
        throw std::invalid_argument("bad hex: " + text);
    return *value;
}

inline void PrintTo(Extended value, std::ostream* out) {
    *out << ToHex(value);
}

}  // namespace pendulix
