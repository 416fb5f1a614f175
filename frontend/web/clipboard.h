// Putting a text on the system's clipboard from a page.
#pragma once

#include <string_view>

namespace pendulix {

// Replaces what the clipboard holds with `text`, for any program to paste. A copy the browser
// refuses (a page that is not in focus, a permission denied) is reported as every other failure
// is, with the browser's words: the clipboard's interface answers later, and its refusal then goes
// to the application's one handler; without that interface the copy of a selection throws at once.
void CopyToClipboard(std::u16string_view text);

}  // namespace pendulix
