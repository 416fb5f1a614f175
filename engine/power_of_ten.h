// Multiplying and dividing by powers of ten in the fixed, rounding-exact way shared by parsing
// and formatting.
#pragma once

#include <array>

#include <pendulix/extended.h>

namespace pendulix {

// Each entry is the exact power of ten rounded to the nearest extended real.
extern const std::array<Extended, 32> SmallPowersOfTen;   // 10^a, a = 0..31
extern const std::array<Extended, 16> MediumPowersOfTen;  // 10^(32 b), b = 1..15 (index 0 unused)
extern const std::array<Extended, 10> LargePowersOfTen;   // 10^(512 c), c = 1..9 (index 0 unused)

// v × 10^n in up to three rounded steps: by 10^(n mod 32), then 10^(32·((n div 32) mod 16)),
// then 10^(512·(n div 512)), dividing instead for negative n. The faults of all steps are
// returned together. n <= -5120 gives +0 and n >= 5120 gives +infinity, without a fault.
//   ScaleByPowerOfTen(1, 300) -> 43E3 BF21E44003ACDD2C (one unit below the nearest to 10^300)
Flagged<Extended> ScaleByPowerOfTen(Extended v, int n);

}  // namespace pendulix
