/*
 * Asks Windows for its High Contrast setting and current colours, hands them on in the form rules'
 * own types, and caches the GDI brushes for painting by colour.
 */
#include "colours.h"

namespace pendulix {

namespace {

Rgb FromCOLORREF(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

Rgb SystemColour(int index) {
    return FromCOLORREF(GetSysColor(index));
}

}  // namespace

bool SystemHighContrastOn() {
    HIGHCONTRASTW highContrast{};
    highContrast.cbSize = sizeof highContrast;
    // A query that fails counts as High Contrast off.
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0) &&
           (highContrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

ContrastRequest RequestedContrast(bool highContrastOn) {
    return highContrastOn ? ContrastRequest::SystemColours : ContrastRequest::None;
}

SystemColours SystemColoursFor(ContrastRequest /*request*/) {
    return {.Face = SystemColour(COLOR_BTNFACE),
            .WindowText = SystemColour(COLOR_WINDOWTEXT),
            .Window = SystemColour(COLOR_WINDOW),
            .GrayText = SystemColour(COLOR_GRAYTEXT),
            .ButtonText = SystemColour(COLOR_BTNTEXT)};
}

SolidBrushes::~SolidBrushes() {
    for (const auto& [colour, brush] : brushes_)
        DeleteObject(brush);
}

// The cache keeps ownership: a caller must not delete the brush, which lasts as long as this
// object.
HBRUSH SolidBrushes::Of(Rgb colour) {
    const COLORREF key = ToCOLORREF(colour);
    if (const auto found = brushes_.find(key); found != brushes_.end())
        return found->second;
    const HBRUSH brush = CreateSolidBrush(key);
    // A failed creation is not stored, so the next request for that colour tries again.
    if (brush != nullptr)
        brushes_.emplace(key, brush);
    return brush;
}

}  // namespace pendulix
