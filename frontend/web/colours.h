// The form's colours as the page's style sheet writes them, for each request of contrast a
// browser can tell a page.
#pragma once

#include <string>

#include <pendulix/rules/form_colours.h>

namespace pendulix {

// A colour as CSS writes it.
//   CssColour({255, 0, 0}) -> "#ff0000"
std::string CssColour(Rgb colour);

// The media query under which a browser asks a page for `request`; empty for None, the page's
// look when nothing is asked. A page has no colours of the user's outside the browser's forced
// colours, which the browser applies itself: the page asks for darker text only.
//   ContrastMediaQuery(ContrastRequest::DarkerText) -> "(prefers-contrast: more)"
std::string ContrastMediaQuery(ContrastRequest request);

}  // namespace pendulix
