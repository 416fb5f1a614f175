// The window rules' pixels as the page's CSS lengths: the one place they are converted. The rules
// count the screen's pixels; the page places in CSS pixels, each `ratio` screen pixels.
#pragma once

#include <string>

namespace pendulix {

//   CssPixels(30, 1.25) -> "24px"     CssPixels(7, 2) -> "3.5px"
inline std::string CssPixels(double pixels, double ratio = 1.0) {
    std::string text = std::to_string(pixels / ratio);
    // std::to_string writes six decimals: the zeros that end them say nothing.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text + "px";
}

}  // namespace pendulix
