// What a browser asks of the page's colours, the system's colours a page has for it, and the
// form's colours as the page's style sheet writes them, for each request of contrast a browser can
// tell a page.
#pragma once

#include <string>

#include <pendulix/rules/form_colours.h>

namespace pendulix {

// What the browser asks of the page's colours now: DarkerText under ContrastMediaQuery's query,
// None otherwise. Forced colours the browser applies itself.
ContrastRequest RequestedContrast();

// The system's colours for `request`: a page has none of the user's, so the colours the form was
// drawn with, for every request.
SystemColours SystemColoursFor(ContrastRequest request);

// A colour as CSS writes it.
//   CssColour({255, 0, 0}) -> "#ff0000"
std::string CssColour(Rgb colour);

// The media query under which a browser asks a page for `request`; empty for None, the page's
// look when nothing is asked. A page has no colours of the user's outside the browser's forced
// colours, which the browser applies itself: the page asks for darker text only.
//   ContrastMediaQuery(ContrastRequest::DarkerText) -> "(prefers-contrast: more)"
std::string ContrastMediaQuery(ContrastRequest request);

}  // namespace pendulix
