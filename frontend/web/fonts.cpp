/*
 * Writes fonts as CSS, measures text in those fonts on a canvas, and turns the browser's pixel
 * ratio into the density to lay out for.
 */
#include "fonts.h"

#include <emscripten/val.h>

#include <cmath>

#include <pendulix/rules/density_scaling.h>
#include <pendulix/utf8.h>

#include "geometry_conversion.h"
#include "text_conversion.h"

namespace pendulix {

using emscripten::val;

std::string CssFontFamilies(std::u16string_view family) {
    std::string families = "\"" + Utf16ToUtf8(family) + "\", ";
    if (family == u"Arial")
        families += "\"Liberation Sans\", Arimo, ";
    return families + "sans-serif";
}

std::string CssFont(const FontDefinition& font, int pixels, double ratio) {
    return std::string(font.Bold ? "bold " : "") + CssPixels(pixels, ratio) + " " +
           CssFontFamilies(font.Family);
}

Size ScreenTextMeasures::TextExtent(const FontDefinition& font, std::u16string_view text) const {
    static val context = val::global("document")
                             .call<val>("createElement", std::string("canvas"))
                             .call<val>("getContext", std::string("2d"));
    // Set before each measurement, since all calls share the one context and may bring different
    // fonts.
    context.set("font", CssFont(font, font.PixelHeight));
    const val metrics = context.call<val>("measureText", ToJsString(text));
    // Ascent and descent are rounded up separately, so 14.2 and 3.1 give 15 + 4 = 19. Both belong
    // to the font, so empty text still has a height.
    return {static_cast<int>(std::lround(metrics["width"].as<double>())),
            static_cast<int>(std::ceil(metrics["fontBoundingBoxAscent"].as<double>()) +
                             std::ceil(metrics["fontBoundingBoxDescent"].as<double>()))};
}

double DevicePixelRatio() {
    const double ratio = val::global("devicePixelRatio").as<double>();
    // CssPixels divides by this ratio, so zero, a negative or NaN becomes 1.
    return ratio > 0 ? ratio : 1.0;
}

int ScreenDpi(double ratio) {
    return static_cast<int>(std::lround(DesignDpi * ratio));
}

}  // namespace pendulix
