/*
 * Multiplies or divides an extended value by a power of ten built from at most three table
 * factors, collecting the faults of each step.
 */
#include "power_of_ten.h"

namespace pendulix {

Flagged<Extended> ScaleByPowerOfTen(Extended v, int n) {
    if (n == 0)
        return {v};
    if (n <= -5120)
        return {Extended::Zero()};
    if (n >= 5120)
        return {Extended::Infinity()};

    // The exponent splits as small + 32 × medium + 512 × large: 1234 gives 18, 6 and 2, since 18 +
    // 192 + 1024 = 1234.
    const int magnitude = n < 0 ? -n : n;
    const int small = magnitude % 32;
    const int medium = (magnitude / 32) % 16;
    const int large = magnitude / 512;
    const auto step = n > 0 ? Multiply : Divide;

    Flagged<Extended> result = step(v, SmallPowersOfTen[small]);
    const auto apply = [&](const Extended& factor) {
        const Flagged<Extended> next = step(result.Value, factor);
        result = {next.Value, FloatFaults(result.Faults | next.Faults)};
    };
    if (medium != 0)
        apply(MediumPowersOfTen[medium]);
    if (large != 0)
        apply(LargePowersOfTen[large]);
    return result;
}

}  // namespace pendulix
