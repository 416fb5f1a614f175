/*
 * Reads and replaces a window's text, converting between the program's UTF-16 strings and Win32's
 * wide strings.
 */
#include "control_text.h"

#include <pendulix/exceptions.h>

#include "system_error.h"
#include "text_conversion.h"

namespace pendulix {

std::u16string ControlText(HWND control) {
    const int length = GetWindowTextLengthW(control);
    if (length <= 0)
        return {};
    // One unit more for the terminator: a length of 5 needs a buffer of 6, then cut to what was
    // copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(control, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return FromWide(text);
}

void SetControlText(HWND control, std::u16string_view text) {
    const std::wstring wide = ToWide(text);
    if (!SetWindowTextW(control, wide.c_str()))
        throw Exception(LastSystemErrorMessage());
}

}  // namespace pendulix
