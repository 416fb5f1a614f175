// What the user asks of Windows' colours (High Contrast), the system's colours for it, and the
// brushes a window paints in them.
#pragma once

#include <windows.h>

#include <map>

#include <pendulix/rules/form_colours.h>

namespace pendulix {

// Whether the user has turned High Contrast on (SPI_GETHIGHCONTRAST).
bool SystemHighContrastOn();

// What the user asks of the system's colours, whose High Contrast is on or off: the system's
// colours, or the form's look.
ContrastRequest RequestedContrast(bool highContrastOn = SystemHighContrastOn());

// The system's colours as they are now (GetSysColor), for either request: Windows draws the
// form's own look in the user's colours too.
SystemColours SystemColoursFor(ContrastRequest request);

inline COLORREF ToCOLORREF(Rgb colour) {
    return RGB(colour.Red, colour.Green, colour.Blue);
}

// Solid brushes of the colours a window paints with, made once a colour and freed with it.
class SolidBrushes {
  public:
    SolidBrushes() = default;
    SolidBrushes(const SolidBrushes&) = delete;
    SolidBrushes& operator=(const SolidBrushes&) = delete;
    ~SolidBrushes();

    // A brush of `colour`; null when GDI cannot make one.
    HBRUSH Of(Rgb colour);

  private:
    std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace pendulix
