// The program's UTF-16 texts as the wide strings Win32 takes, and back. Both hold UTF-16 code
// units on Windows; the copies keep the two character types apart.
#pragma once

#include <string>
#include <string_view>

namespace pendulix {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 wide strings are UTF-16");

inline std::wstring ToWide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

inline std::u16string FromWide(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

}  // namespace pendulix
