// Watches for the message boxes that the code under test shows on this thread, writes down what
// each one showed and presses its OK button, so that no test waits on a modal loop.
#pragma once

#include <windows.h>

#include <set>
#include <vector>

#include "message_box_reader.h"

class BoxWatcher {
  public:
    BoxWatcher() : timer_(SetTimer(nullptr, 0, 20, Poll)) { watching_ = this; }
    ~BoxWatcher() {
        KillTimer(nullptr, timer_);
        watching_ = nullptr;
    }
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    // The owner of each box, in the order they were shown.
    const std::vector<HWND>& Owners() const { return owners_; }

  private:
    // A thread timer's callback runs inside whatever loop dispatches this thread's messages,
    // the box's own modal loop included.
    static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
        if (watching_ == nullptr)
            return;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM) -> BOOL {
                BoxWatcher* self = watching_;
                if (IsWindowOfClass(window, L"#32770") && IsWindowVisible(window) &&
                    self->handled_.insert(window).second) {
                    self->boxes_.push_back(ReadMessageBox(window));
                    self->owners_.push_back(GetWindow(window, GW_OWNER));
                    PostMessageW(window, WM_COMMAND, IDOK, 0);
                }
                return TRUE;
            },
            0);
    }

    static inline BoxWatcher* watching_ = nullptr;
    UINT_PTR timer_;
    std::set<HWND> handled_;
    std::vector<ShownBox> boxes_;
    std::vector<HWND> owners_;
};
