// Putting a text on the system's clipboard.
#pragma once

#include <windows.h>

#include <string_view>

namespace pendulix {

// Replaces what the clipboard holds with `text`, for any program to paste, on behalf of `owner`,
// a window of the program. Throws with the system's words when the clipboard cannot be had, such
// as while another program holds it open.
void CopyToClipboard(HWND owner, std::u16string_view text);

}  // namespace pendulix
