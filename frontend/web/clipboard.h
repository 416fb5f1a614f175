// Putting a text on the system's clipboard from a page.
#pragma once

#include <string_view>

namespace pendulix {

// Replaces what the clipboard holds with `text`, for any program to paste. A browser that refuses
// (a page that is not in focus) leaves the clipboard as it was, as a failed copy does on the
// desktop.
void CopyToClipboard(std::u16string_view text);

}  // namespace pendulix
