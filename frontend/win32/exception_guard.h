// Where a window message or a system callback enters the program's own code.
#pragma once

#include <windows.h>

#include "application.h"

namespace pendulix {

// Runs `work` for a message of the window `sender`. Win32 cannot pass C++ exceptions through its
// own frames, so whatever `work` throws is handed here to the application's central handler, and
// the message counts as handled.
template <class Work>
void CallGuarded(HWND sender, Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        if (Application != nullptr)
            Application->HandleException(sender);
    }
}

}  // namespace pendulix
