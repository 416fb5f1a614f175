// The form laid out for touch (touch_layout.h) as the page's style sheet, written into the page
// when it is built under the media query of the screens that get it: a phone's first paint is
// already the touch form, and a rotation or a resize switches between it and the designed window
// with no script. The page's markup and its program place the designed window with inline
// styles; these rules override them while they apply, so the program may lay the designed window
// out again at every zoom without moving anything of the touch form, and the designed window is
// ready as soon as the screen fits it again.
#pragma once

#include <string>
#include <string_view>

#include <pendulix/rules/form_definition.h>

namespace pendulix {

// The frame's border on each side, as page.css draws it: the designed window is its client area
// and twice this.
inline constexpr int PageFrameBorder = 1;

// The media query of the screens that get the touch layout (LayoutForScreen): a coarse primary
// pointer, or a viewport narrower than the designed window. A viewport's width need not be whole
// at a zoom: narrower is anything below the window's width by more than the browser's layout
// unit.
//   TouchMediaQuery(Form17) -> "(pointer: coarse), (max-width: 585.98px)"
std::string TouchMediaQuery(const FormDefinition& form);

// The style sheet of `form`'s touch layout, in its media query: the caption as the top bar, each
// control in its row of one column, the column's width and the rule's heights and fonts, and the
// error box in text and a button of the same sizes.
std::string TouchLayoutStyle(const FormDefinition& form);

}  // namespace pendulix
