// Fonts as the form definition describes them, and what GDI measures of them for the layout.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/window_layout.h>

namespace pendulix {

struct FontDeleter {
    void operator()(HFONT font) const noexcept { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// A GDI font by face name and character height in pixels (the em height, without internal
// leading), regular or bold, in the ANSI character set every font of the form has. Throws when
// GDI cannot create it.
UniqueFont CreateDefinedFont(const FontDefinition& font);

// The measures the layout asks for, taken by GDI on the screen: a text's width as drawn on one
// line, and the font's line height (tmHeight), whatever the text.
class ScreenTextMeasures : public TextMeasures {
  public:
    Size TextExtent(const FontDefinition& font, std::u16string_view text) const override;
};

// The screen's logical pixels per inch, vertically: the system's one density, which a program
// that is aware of it alone has for every window.
int ScreenDpi();

}  // namespace pendulix
