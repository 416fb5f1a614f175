// A form on a page: its controls created in the document from the form's table, in the order
// that names each field after its label, and laid out as the window is on a screen of the page's
// density.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/window_layout.h>

namespace pendulix {

// The ids of the page's own elements (index.html).
inline constexpr const char* FormElementId = "Form17";
inline constexpr const char* AnnouncementElementId = "Announcement";
inline constexpr const char* BoxElementId = "ErrorBox";

// The page's element of id `id`; null when there is none.
emscripten::val ElementById(const std::string& id);

// The id of the form's control named `name`, which is its element's: the empty id when the form
// has no such control, also where the page has an element of its own (the box, the live region)
// of that id.
std::string FormControlId(std::string_view name);

// The density the page is shown at: 96 dpi at a zoom of 100 %, and as many more as the zoom (or
// the screen) gives a CSS pixel device pixels.
int PageDpi();

// What a line of text measures in a font, as the browser draws it.
class PageTextMeasures : public TextMeasures {
  public:
    Size TextExtent(const FontDefinition& font, std::u16string_view text) const override;
};

// Creates `form`'s controls inside `frame`, with the form's caption as the frame's name. Every
// element gets the control's name as its id; a field is labelled by the label that names it.
void CreateControls(emscripten::val frame, const FormDefinition& form);

// Places the controls and sizes the frame as the window is laid out at `dpi`: the layout's device
// pixels are divided by the page's device pixels per CSS pixel, so that the page shows on the
// screen the very pixels the window would.
void LayOutControls(emscripten::val frame, const FormDefinition& form, int dpi);

}  // namespace pendulix
