// Loaded into the program by the window driver's hook, on the program's GUI thread: reads each
// control's font through WM_GETFONT and GetObjectW, and what the main window's procedure sets for
// the control's WM_CTLCOLOREDIT or WM_CTLCOLORSTATIC, where those handles mean something.
#include "control_look_probe.h"

namespace {

using control_look::Answer;
using control_look::ControlLook;

ControlLook Look(HWND form, HWND control) {
    ControlLook look{};
    look.Found = control != nullptr;
    if (control == nullptr)
        return look;
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    look.HasFont = font != nullptr && GetObjectW(font, sizeof look.Font, &look.Font) != 0;

    // A memory device context stands in for the one the control paints with, and the message is
    // the one the control sends: an entry field that takes typing asks as an edit, a label or a
    // disabled field as a static.
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    const bool takesTyping = lstrcmpiW(className, L"Edit") == 0 && IsWindowEnabled(control) &&
                             !(GetWindowLongW(control, GWL_STYLE) & ES_READONLY);
    const HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, control_look::UnsetColour);
    SetBkMode(dc, OPAQUE);
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(form, takesTyping ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                     reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    LOGBRUSH brushLook{};
    look.Coloured = brush != nullptr && GetObjectW(brush, sizeof brushLook, &brushLook) != 0;
    look.TextColour = GetTextColor(dc);
    look.BackgroundMode = GetBkMode(dc);
    look.BrushColour = brushLook.lbColor;
    DeleteDC(dc);
    return look;
}

void AnswerProbe(HWND form, int firstId, int count) {
    const HANDLE memory = OpenFileMappingW(FILE_MAP_WRITE, FALSE, control_look::SharedMemoryName);
    if (memory == nullptr)
        return;
    if (auto* answer =
            static_cast<Answer*>(MapViewOfFile(memory, FILE_MAP_WRITE, 0, 0, sizeof(Answer)))) {
        answer->Count = count < control_look::MaxControls ? count : control_look::MaxControls;
        for (int i = 0; i < answer->Count; ++i)
            answer->Controls[i] = Look(form, GetDlgItem(form, firstId + i));
        InterlockedExchange(&answer->Answered, 1);
        UnmapViewOfFile(answer);
    }
    CloseHandle(memory);
}

}  // namespace

extern "C" {

__declspec(dllexport) LRESULT CALLBACK ControlLookHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (sent->message == RegisterWindowMessageW(control_look::ProbeMessageName))
            AnswerProbe(sent->hwnd, static_cast<int>(sent->wParam), static_cast<int>(sent->lParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // extern "C"
