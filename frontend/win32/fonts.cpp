/*
 * Makes GDI fonts from their definitions, measures text with them, and finds the screen's density.
 * Each measure creates its own font and borrows the screen's context, and gives both back even
 * when it throws. Nothing is kept between calls.
 */
#include "fonts.h"

#include <pendulix/exceptions.h>
#include <pendulix/rules/density_scaling.h>

#include "geometry_conversion.h"
#include "system_error.h"
#include "text_conversion.h"

namespace pendulix {

UniqueFont CreateDefinedFont(const FontDefinition& font) {
    const std::wstring face = ToWide(font.Family);
    // The minus sign selects by character height: 13 is passed as -13. A positive 13 would be
    // matched against the cell height, internal leading included, and give smaller letters.
    HFONT created = CreateFontW(-font.PixelHeight, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE,
                                FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    if (created == nullptr)
        throw Exception(LastSystemErrorMessage());
    return UniqueFont(created);
}

namespace {

// The screen's device context for as long as a measure takes.
class ScreenDC {
  public:
    ScreenDC() : dc_(GetDC(nullptr)) {}
    ~ScreenDC() {
        if (dc_ != nullptr)
            ReleaseDC(nullptr, dc_);
    }
    // A copy would release the same context twice.
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    HDC Get() const { return dc_; }

  private:
    HDC dc_;
};

}  // namespace

Size ScreenTextMeasures::TextExtent(const FontDefinition& font, std::u16string_view text) const {
    const UniqueFont gdiFont = CreateDefinedFont(font);
    const ScreenDC screen;
    if (screen.Get() == nullptr)
        throw Exception(LastSystemErrorMessage());
    const HGDIOBJ previous = SelectObject(screen.Get(), gdiFont.get());
    const std::wstring wide = ToWide(text);
    SIZE extent{};
    TEXTMETRICW metrics{};
    const bool measured =
        GetTextExtentPoint32W(screen.Get(), wide.c_str(), static_cast<int>(wide.size()), &extent) &&
        GetTextMetricsW(screen.Get(), &metrics);
    // The font must leave the context before gdiFont deletes it, so this comes ahead of the throw
    // as well as the return.
    SelectObject(screen.Get(), previous);
    if (!measured)
        throw Exception(LastSystemErrorMessage());
    return {FromSIZE(extent).Width, metrics.tmHeight};
}

int ScreenDpi() {
    // The system tells its density itself since Windows 10 version 1607, as the screen's device
    // context does for this program: the context costs the window's start half a millisecond
    // under wine.
    using SystemDpi = UINT(WINAPI*)();
    if (const HMODULE user = GetModuleHandleW(L"user32.dll")) {
        // Looked up at run time, so the program still starts on a Windows that lacks the function.
        const auto systemDpi = reinterpret_cast<SystemDpi>(
            reinterpret_cast<void (*)()>(GetProcAddress(user, "GetDpiForSystem")));
        // A missing function and an answer of 0 both fall through to the device context below.
        if (const UINT dpi = systemDpi != nullptr ? systemDpi() : 0; dpi > 0)
            return static_cast<int>(dpi);
    }
    const ScreenDC screen;
    const int dpi = screen.Get() != nullptr ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : DesignDpi;
}

}  // namespace pendulix
