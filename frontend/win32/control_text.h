// A control's text as the program reads and writes it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace pendulix {

// The whole text of `control`, of any length.
std::u16string ControlText(HWND control);

// Replaces the text of `control`, which may be disabled. An entry field shows its new text from
// the first character, however wide it is.
void SetControlText(HWND control, std::u16string_view text);

}  // namespace pendulix
