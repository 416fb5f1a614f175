#include "clipboard.h"

#include <algorithm>
#include <string>

#include <pendulix/exceptions.h>

#include "system_error.h"

namespace pendulix {

void CopyToClipboard(HWND owner, std::u16string_view text) {
    // The clipboard takes ownership of the memory once SetClipboardData succeeds.
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (data == nullptr)
        throw Exception(LastSystemErrorMessage());
    auto* units = static_cast<wchar_t*>(GlobalLock(data));
    std::copy(text.begin(), text.end(), units);
    units[text.size()] = L'\0';
    GlobalUnlock(data);

    // Clipboard viewers and managers open the clipboard for a moment after every change.
    bool opened = false;
    for (int attempt = 0; attempt < 10 && !(opened = OpenClipboard(owner)); ++attempt)
        Sleep(10);
    if (!opened) {
        const std::u16string message = LastSystemErrorMessage();
        GlobalFree(data);
        throw Exception(message);
    }
    if (!EmptyClipboard() || SetClipboardData(CF_UNICODETEXT, data) == nullptr) {
        const std::u16string message = LastSystemErrorMessage();
        CloseClipboard();
        GlobalFree(data);
        throw Exception(message);
    }
    CloseClipboard();
}

}  // namespace pendulix
