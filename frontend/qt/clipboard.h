// Putting a text on the system's clipboard.
#pragma once

#include <string_view>

namespace pendulix {

// Replaces what the clipboard holds with `text`, for any program to paste.
void CopyToClipboard(std::u16string_view text);

}  // namespace pendulix
