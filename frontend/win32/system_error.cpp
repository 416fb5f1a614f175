/*
 * Turns the calling thread's last error code into text, so it has to be called right after the
 * failure, before another Win32 call replaces the code.
 */
#include "system_error.h"

#include <windows.h>

#include <string>

#include "text_conversion.h"

namespace pendulix {

std::u16string LastSystemErrorMessage() {
    const DWORD error = GetLastError();
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // When the lookup fails, the buffer is still null and the length 0, which gives an empty
    // message and so the numbered text below.
    std::wstring message(buffer != nullptr ? buffer : L"", length);
    LocalFree(buffer);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r'))
        message.pop_back();
    if (message.empty())
        message = L"System error " + std::to_wstring(error);
    return FromWide(message);
}

}  // namespace pendulix
