// The window rules' pixels as the page's CSS lengths: the one place they are converted. The rules
// count the screen's pixels; the page places in CSS pixels, each `ratio` screen pixels.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

namespace pendulix {

// `pixels` screen pixels in CSS pixels, rounded to a millionth (halfway cases away from zero) and
// written without the zeros that end the fraction. Exact wherever the quotient has at most six
// decimals: every length at a ratio of 1, 2, 1.25 or 1.5, so every length of the design. Written
// with integers, so that the page carries no floating-point printing.
//   CssPixels(30) -> "30px"          CssPixels(30, 1.25) -> "24px"     CssPixels(7, 2) -> "3.5px"
//   CssPixels(16, 1.75) -> "9.142857px"     CssPixels(2, 3) -> "0.666667px"
//   CssPixels(-3, 4) -> "-0.75px"    CssPixels(0, 1.1) -> "0px"
inline std::string CssPixels(int pixels, double ratio = 1.0) {
    constexpr long long Millionths = 1000000;
    const long long quotient = std::llround(pixels * double(Millionths) / ratio);
    std::string text = quotient < 0 ? "-" : "";
    const long long magnitude = std::llabs(quotient);
    text += std::to_string(magnitude / Millionths);
    if (long long fraction = magnitude % Millionths; fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 6 - digits.size(), '0');
        text += '.' + digits.substr(0, digits.find_last_not_of('0') + 1);
    }
    return text + "px";
}

}  // namespace pendulix
