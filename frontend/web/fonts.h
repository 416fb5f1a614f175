// Fonts as the form definition describes them, as the page's CSS writes them and the browser
// measures them, and the density of the screen the page is shown on.
#pragma once

#include <string>
#include <string_view>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/window_layout.h>

namespace pendulix {

// The families a page asks for `family`, as CSS lists them: the family, then those of its
// metrics for a system without it (Arial's are Liberation Sans and Arimo), then the generic one.
//   CssFontFamilies(u"Arial") -> "Arial", "Liberation Sans", Arimo, sans-serif
//   CssFontFamilies(u"Tahoma") -> "Tahoma", sans-serif
std::string CssFontFamilies(std::u16string_view family);

// The CSS font of `font` at `pixels` screen pixels high on a page of `ratio` screen pixels to a
// CSS pixel (CssPixels), in CssFontFamilies.
//   CssFont({u"Arial", 16, true}, 16) -> bold 16px "Arial", "Liberation Sans", Arimo, sans-serif
//   CssFont({u"Arial", 16, false}, 16, 2) -> 8px "Arial", "Liberation Sans", Arimo, sans-serif
std::string CssFont(const FontDefinition& font, int pixels, double ratio = 1.0);

// The measures the layout asks for, taken by the browser: a text's width on one line, and the
// font's ascent and descent, each in whole pixels, as the desktop's font engines give them.
class ScreenTextMeasures : public TextMeasures {
  public:
    Size TextExtent(const FontDefinition& font, std::u16string_view text) const override;
};

// The screen's device pixels per CSS pixel the page is shown at: more than one on a dense screen
// or when zoomed in.
double DevicePixelRatio();

// The density a page is shown at with `ratio` device pixels per CSS pixel, as a screen's logical
// pixels per inch: 96 at a zoom of 100 %, and as many more as the ratio, rounded.
//   at 110 %: 106     at 90 %: 86     at 175 %: 168
int ScreenDpi(double ratio = DevicePixelRatio());

}  // namespace pendulix
