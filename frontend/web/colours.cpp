/*
 * Asks the browser for its contrast setting and writes colours as CSS; the query tested here is
 * the one the style sheet is written with, so program and page agree.
 */
#include "colours.h"

#include <emscripten/val.h>

#include <string>

namespace pendulix {

ContrastRequest RequestedContrast() {
    const std::string query = ContrastMediaQuery(ContrastRequest::DarkerText);
    return emscripten::val::global("window")
                   .call<emscripten::val>("matchMedia", query)["matches"]
                   .as<bool>()
               ? ContrastRequest::DarkerText
               : ContrastRequest::None;
}

SystemColours SystemColoursFor(ContrastRequest /*request*/) {
    return DesignSystemColours;
}

std::string CssColour(Rgb colour) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const int part : {colour.Red, colour.Green, colour.Blue}) {
        // 26 gives "1a": high four bits first, then the low four; parts must lie within 0 to 255.
        text += digits[part >> 4];
        text += digits[part & 15];
    }
    return text;
}

std::string ContrastMediaQuery(ContrastRequest request) {
    return request == ContrastRequest::DarkerText ? "(prefers-contrast: more)" : "";
}

}  // namespace pendulix
