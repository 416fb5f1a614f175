// The two-stage decimal rounding behind every result text. Internal to the engine: its callers
// keep the preconditions below, which are not checked in release builds.
#pragma once

#include <optional>
#include <string>

#include <pendulix/extended.h>

namespace pendulix {

// The number of significant digits of the first stage.
inline constexpr int StageOneDigits = 18;

struct RoundedDecimal {
    std::string DigitString;  // up to 18 ASCII digits, never ending in '0'; empty for zero
    int PointPosition = 0;    // the value is 0.DigitString × 10^PointPosition
    bool IsNegative = false;  // only ever true when DigitString is not empty

    friend bool operator==(const RoundedDecimal&, const RoundedDecimal&) = default;
};

// First to 18 significant digits in extended arithmetic (ties to even at each step), then that
// digit string to `significantDigits` digits and at most `decimals` places after the point
// (nullopt: no limit), halfway cases away from zero.
// `value` must be finite and normal (integer bit set), and 1 <= significantDigits <= 18.
//   RoundToDecimal(1234.5, 18, 2) -> {"12345", 4, false}
//   RoundToDecimal(-0.125, 18, 2) -> {"13", 0, true}
RoundedDecimal RoundToDecimal(Extended value, int significantDigits, std::optional<int> decimals);

}  // namespace pendulix
