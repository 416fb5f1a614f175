// What the window driver reads of the program's controls from inside the program's process, where
// their fonts and the window procedure's colours can be read: the driver hooks the program's GUI
// thread with ControlLookHook from control_look_probe.dll and sends the main window a ProbeMessage
// (wParam: the first control's identifier, lParam: the number of controls). The hook answers in
// the memory named SharedMemoryName, which the driver has created, before the message returns.
#pragma once

#include <windows.h>

namespace control_look {

inline constexpr wchar_t SharedMemoryName[] = L"Local\\PendulixDriverControlLook";
inline constexpr wchar_t ProbeMessageName[] = L"PendulixDriverControlLookProbe";
inline constexpr char HookName[] = "ControlLookHook";
inline constexpr int MaxControls = 16;

// The text colour the probe's device context holds before the window procedure sees it, so that
// a procedure that sets none is told from one that sets the colour.
inline constexpr COLORREF UnsetColour = RGB(1, 2, 3);

struct ControlLook {
    BOOL Found;    // the main window has a child with the control's identifier
    BOOL HasFont;  // WM_GETFONT gave a font that GetObjectW read into Font
    LOGFONTW Font;
    // The main window answered the control's WM_CTLCOLOREDIT (a field that takes typing) or
    // WM_CTLCOLORSTATIC (a label, a disabled field) with a brush.
    BOOL Coloured;
    COLORREF TextColour;
    int BackgroundMode;
    COLORREF BrushColour;
};

struct Answer {
    LONG Answered;  // set once everything else is written
    int Count;
    ControlLook Controls[MaxControls];
};

}  // namespace control_look
