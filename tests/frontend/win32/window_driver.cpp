// Drives the real Pendulix.exe as a user would: finds its window, checks the layout against the
// window rules with measures of its own, types, clicks and presses keys through the system's
// input queue, reads the fields and the error box back through Win32, and closes the window. The
// controls' fonts and colours are read inside the program by a hook (control_look_probe.dll).
//
//     window_driver PROGRAM DPI
//
// The screen density is set in the user's settings before the program starts and restored
// afterwards. Screenshots are asked of the caller: the driver writes "screenshot NAME" and waits
// for a line in reply. Prints each failed check; the exit code is the number of failures.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>
#include <pendulix/exceptions.h>
#include <pendulix/rules/desktop_placement.h>
#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>
#include <pendulix/rules/message_for_display.h>
#include <pendulix/rules/title.h>
#include <pendulix/rules/window_layout.h>

#include "control_ids.h"
#include "control_look_probe.h"
#include "greyed_text.h"
#include "message_box_reader.h"
#include "window_cases.h"

using namespace pendulix;

namespace {

int failures = 0;

void Check(bool passed, const std::string& what) {
    if (!passed) {
        ++failures;
        std::printf("FAIL: %s\n", what.c_str());
        std::fflush(stdout);
    }
}

std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

// What the error box shows of `message`.
std::wstring BoxText(std::u16string_view message) {
    return Wide(ErrorBoxText(message));
}

// The box a calculation of `a`, `b` and `c` raises, with the marks in force.
std::wstring BoxTextOf(std::u16string_view a, std::u16string_view b, std::u16string_view c) {
    try {
        CalculateFourthProportional(a, b, c, CurrentNumberSeparators());
    } catch (const Exception& e) {
        return BoxText(e.Message());
    }
    return L"(no failure)";
}

std::string Narrow(std::wstring_view text) {
    std::string narrow;
    for (wchar_t c : text.substr(0, 200))
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    if (text.size() > 200)
        narrow += "... (" + std::to_string(text.size()) + " units)";
    return narrow;
}

std::string Describe(RECT r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// Progress, so that a run that stops shows where.
void Step(const std::string& what) {
    std::printf("- %s\n", what.c_str());
    std::fflush(stdout);
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds = 10000) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // What the program sends the driver's windows is answered meanwhile: taking the clipboard
        // over, the program tells its owner, a window of the driver's, and waits for the answer.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void Screenshot(const std::string& name) {
    std::printf("screenshot %s\n", name.c_str());
    std::fflush(stdout);
    char reply[64];
    if (std::fgets(reply, sizeof reply, stdin) == nullptr)
        Check(false, "no reply to the screenshot request " + name);
}

// A value of the user's settings, set for the driver's run and put back as it was.
class UserSetting {
  public:
    UserSetting(const wchar_t* key, const wchar_t* name, DWORD type, const void* value, DWORD size,
                HKEY root = HKEY_CURRENT_USER)
        : name_(name) {
        RegCreateKeyExW(root, key, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_, nullptr);
        DWORD oldSize = sizeof old_;
        had_ = RegQueryValueExW(key_, name, nullptr, &oldType_, old_, &oldSize) == ERROR_SUCCESS;
        oldSize_ = oldSize;
        RegSetValueExW(key_, name, 0, type, static_cast<const BYTE*>(value), size);
    }
    ~UserSetting() {
        if (had_)
            RegSetValueExW(key_, name_, 0, oldType_, old_, oldSize_);
        else
            RegDeleteValueW(key_, name_);
        RegCloseKey(key_);
    }

  private:
    HKEY key_ = nullptr;
    const wchar_t* name_;
    bool had_ = false;
    DWORD oldType_ = 0, oldSize_ = 0;
    BYTE old_[512] = {};
};

// The window rules' measures, taken here with GDI independently of the program.
class DriverMeasures : public TextMeasures {
  public:
    Size TextExtent(const FontDefinition& font, std::u16string_view text) const override {
        const std::wstring face(font.Family.begin(), font.Family.end());
        HFONT gdiFont = CreateFontW(-font.PixelHeight, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, 0,
                                    0, 0, ANSI_CHARSET, 0, 0, 0, 0, face.c_str());
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, gdiFont);
        const std::wstring wide(text.begin(), text.end());
        SIZE extent{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        DeleteObject(gdiFont);
        return {extent.cx, metrics.tmHeight};
    }
};

// ---- Reading the program's windows -------------------------------------------------------

// A message to one of the program's windows; a program that does not answer within 30 seconds
// ends the run rather than hanging it.
LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 30000, &result))
        throw std::runtime_error("the program does not answer message " + std::to_string(message));
    return static_cast<LRESULT>(result);
}

std::wstring TextOf(HWND window) {
    const LRESULT length = Ask(window, WM_GETTEXTLENGTH);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

std::vector<HWND> TopLevelWindows(DWORD process, const wchar_t* className) {
    struct Search {
        DWORD Process;
        std::wstring ClassName;
        std::vector<HWND> Found;
    } search{process, className, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (ProcessOf(window) == s->Process && IsWindowOfClass(window, s->ClassName.c_str()))
                s->Found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

std::vector<HWND> VisibleBoxes(DWORD process) {
    std::vector<HWND> boxes;
    for (HWND box : TopLevelWindows(process, L"#32770"))
        if (IsWindowVisible(box))
            boxes.push_back(box);
    return boxes;
}

// ---- Input through the system's queue, as from the keyboard and the mouse -----------------

void Send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT KeyInput(WORD key, bool up, bool extended = false) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

void Press(WORD key, std::vector<WORD> modifiers = {}, bool extended = false) {
    std::vector<INPUT> inputs;
    for (WORD m : modifiers)
        inputs.push_back(KeyInput(m, false));
    inputs.push_back(KeyInput(key, false, extended));
    inputs.push_back(KeyInput(key, true, extended));
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
        inputs.push_back(KeyInput(*m, true));
    Send(inputs);
}

void Type(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = c;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    Send(inputs);
}

// The press and the release carry the point themselves: a pointer only moved there first can be
// moved back, late, by the program's display driver to where the last click was, when the machine
// is busy.
void Click(HWND control, int x, int y) {
    POINT at{x, y};
    ClientToScreen(control, &at);
    SetCursorPos(at.x, at.y);
    INPUT down{}, up{};
    down.type = up.type = INPUT_MOUSE;
    // From 0 to 65535 across the screen: the middle of the pixel, whichever way it is rounded.
    down.mi.dx = up.mi.dx = MulDiv(2 * at.x + 1, 65536, 2 * GetSystemMetrics(SM_CXSCREEN));
    down.mi.dy = up.mi.dy = MulDiv(2 * at.y + 1, 65536, 2 * GetSystemMetrics(SM_CYSCREEN));
    down.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
    up.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
    Send({down, up});
}

void ClickCentre(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    Click(control, r.right / 2, r.bottom / 2);
}

// ---- The program under test ----------------------------------------------------------------

class Program {
  public:
    // Started as a shortcut starts it, with the shortcut's show setting when it has one.
    explicit Program(const std::wstring& path, std::optional<WORD> showCommand = std::nullopt) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (showCommand) {
            startup.dwFlags = STARTF_USESHOWWINDOW;
            startup.wShowWindow = *showCommand;
        }
        std::wstring commandLine = L"\"" + path + L"\"";
        if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &info_))
            throw std::runtime_error("cannot start the program");
    }
    ~Program() {
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(info_.hProcess, 99);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    DWORD Id() const { return info_.dwProcessId; }
    std::optional<DWORD> WaitForExit(int milliseconds) {
        if (WaitForSingleObject(info_.hProcess, milliseconds) != WAIT_OBJECT_0)
            return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }

  private:
    PROCESS_INFORMATION info_{};
};

struct Window {
    HWND Form = nullptr;
    std::map<std::string, HWND> Controls;
    DWORD Thread = 0;

    HWND operator[](const std::string& name) const { return Controls.at(name); }

    HWND Focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(Thread, &info);
        return info.hwndFocus;
    }
    std::string FocusName() const {
        const HWND focus = Focus();
        for (const auto& [name, control] : Controls)
            if (control == focus)
                return name;
        return focus == nullptr ? "nothing" : "another window";
    }
    bool WaitForFocus(const std::string& name) const {
        return WaitFor([&] { return Focus() == Controls.at(name); }, 5000);
    }
    // The selection of an entry field as (start, end).
    std::pair<int, int> Selection(const std::string& name) const {
        const auto both = static_cast<DWORD>(Ask(Controls.at(name), EM_GETSEL));
        return {LOWORD(both), HIWORD(both)};
    }
};

void CheckFocus(const Window& window, const std::string& expected, const std::string& after) {
    Check(window.WaitForFocus(expected),
          after + ": the focus is on " + window.FocusName() + ", not " + expected);
}

void CheckText(HWND control, std::wstring_view expected, const std::string& what) {
    const std::wstring text = TextOf(control);
    Check(text == expected, what + ": \"" + Narrow(text) + "\", not \"" + Narrow(expected) + "\"");
}

// Waits until the field shows `expected`.
void ExpectText(HWND control, std::wstring_view expected, const std::string& what) {
    WaitFor([&] { return TextOf(control) == expected; }, 20000);
    CheckText(control, expected, what);
}

// ---- The checks ------------------------------------------------------------------------------

void CheckLayout(const Window& window, int dpi) {
    const WindowLayout expected = LayOutWindow(Form17Definition, dpi, DriverMeasures());
    std::printf("layout at %d dpi: M = %d, client %dx%d\n", dpi, expected.M,
                expected.ClientSize.Width, expected.ClientSize.Height);
    RECT client;
    GetClientRect(window.Form, &client);
    Check(client.right == expected.ClientSize.Width && client.bottom == expected.ClientSize.Height,
          "client area " + Describe(client) + ", expected " +
              std::to_string(expected.ClientSize.Width) + "x" +
              std::to_string(expected.ClientSize.Height));
    for (const ControlLayout& placed : expected.Controls) {
        RECT r;
        GetWindowRect(window[placed.Name], &r);
        MapWindowPoints(nullptr, window.Form, reinterpret_cast<POINT*>(&r), 2);
        const Rect b = placed.Bounds;
        Check(r.left == b.Left && r.top == b.Top && r.right == b.Right() && r.bottom == b.Bottom(),
              placed.Name + " at " + Describe(r) + ", expected " +
                  Describe({b.Left, b.Top, b.Right(), b.Bottom()}));
    }

    RECT outer;
    GetWindowRect(window.Form, &outer);
    const Point centre =
        DesktopCentre({GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)},
                      {outer.right - outer.left, outer.bottom - outer.top});
    Check(outer.left == centre.X && outer.top == centre.Y,
          "window at " + Describe(outer) + ", not centred on the desktop at (" +
              std::to_string(centre.X) + ", " + std::to_string(centre.Y) + ")");
}

void CheckFrame(const Window& window) {
    const LONG style = GetWindowLongW(window.Form, GWL_STYLE);
    const LONG exStyle = GetWindowLongW(window.Form, GWL_EXSTYLE);
    Check((style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX)) ==
              (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX),
          "a sizeable frame with title bar, system menu and minimize button");
    Check(!(style & WS_MAXIMIZEBOX), "no maximize button");
    Check((exStyle & WS_EX_CONTEXTHELP) != 0, "the context-help style");
    Check(GetWindow(window.Form, GW_OWNER) == nullptr && (exStyle & WS_EX_APPWINDOW),
          "a taskbar button of the window's own");

    const std::vector<HWND> application = TopLevelWindows(ProcessOf(window.Form), L"TApplication");
    Check(application.size() == 1, "one application window");
    if (application.size() == 1) {
        wchar_t caption[64] = {};
        GetWindowTextW(application[0], caption, 64);
        Check(!IsWindowVisible(application[0]) && caption[0] == 0,
              "the application window is hidden and has no caption");
    }
}

// Edit4 is disabled: the driver writes a sentinel into it to see whether a calculation ran.
const std::wstring NoResult = L"-";
void ClearResult(const Window& window) {
    Ask(window["Edit4"], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(NoResult.c_str()));
}

// The control that Tab (forward) or Shift+Tab reaches from `name`, and so Down or Up on Button1:
// the next or previous of the form's enabled tab stops in tab order, round again at either end.
std::string InTabCycle(const std::string& name, bool forward) {
    std::vector<std::string> cycle;
    for (const std::size_t index : TabStopsInOrder(Form17Definition))
        if (Form17Definition.Controls[index].Enabled)
            cycle.push_back(Form17Definition.Controls[index].Name);
    for (std::size_t i = 0; i < cycle.size(); ++i)
        if (name == cycle[i])
            return cycle[(forward ? i + 1 : i + cycle.size() - 1) % cycle.size()];
    return "nothing";
}

std::string NextInTabCycle(const std::string& name) {
    return InTabCycle(name, true);
}

std::string PreviousInTabCycle(const std::string& name) {
    return InTabCycle(name, false);
}

// Presses a key of the shared cases with its modifiers. The keypad's Enter is the extended one.
void PressCase(window_cases::Key key, window_cases::Modifiers held) {
    std::vector<WORD> modifiers;
    if (held.Shift)
        modifiers.push_back(VK_SHIFT);
    if (held.Ctrl)
        modifiers.push_back(VK_CONTROL);
    if (held.Alt)
        modifiers.push_back(VK_MENU);
    switch (key) {
        case window_cases::Key::Enter:
            return Press(VK_RETURN, modifiers);
        case window_cases::Key::KeypadEnter:
            return Press(VK_RETURN, modifiers, true);
        case window_cases::Key::Space:
            return Press(VK_SPACE, modifiers);
        case window_cases::Key::Escape:
            return Press(VK_ESCAPE, modifiers);
        case window_cases::Key::Up:
            return Press(VK_UP, modifiers);
        case window_cases::Key::Left:
            return Press(VK_LEFT, modifiers);
        case window_cases::Key::Down:
            return Press(VK_DOWN, modifiers);
        case window_cases::Key::Right:
            return Press(VK_RIGHT, modifiers);
        case window_cases::Key::C:
            return Press('C', modifiers);
        case window_cases::Key::Insert:
            return Press(VK_INSERT, modifiers, true);
        case window_cases::Key::Tab:
            return Press(VK_TAB, modifiers);
    }
}

// ---- The clipboard, as another program reads and writes it --------------------------------

std::wstring ClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return L"(the clipboard cannot be opened)";
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void PutOnClipboard(const std::wstring& text) {
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(data), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(data);
    // The clipboard takes data only from a window that owns it.
    static const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                              nullptr, GetModuleHandleW(nullptr), nullptr);
    Check(OpenClipboard(owner) && EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, data) &&
              CloseClipboard(),
          "\"" + Narrow(text) + "\" put on the clipboard");
}

// What the user had on the clipboard before pressing a key that should not copy.
const std::wstring UsersClipboard = L"the user's own";

// Waits until the clipboard holds `expected`.
void CheckClipboard(std::wstring_view expected, const std::string& what) {
    WaitFor([&] { return ClipboardText() == expected; }, 5000);
    const std::wstring text = ClipboardText();
    Check(text == expected, what + ": the clipboard holds \"" + Narrow(text) + "\", not \"" +
                                Narrow(expected) + "\"");
}

// The keys on Button1, the rows the Qt window's test drives too. Each starts from a click on the
// button, which calculates and gives it the focus.
void CheckButtonKeys(const Window& window) {
    Step("keys on Button1");
    const std::wstring result(window_cases::ButtonKeyResult.begin(),
                              window_cases::ButtonKeyResult.end());
    for (const window_cases::ButtonKeyCase& c : window_cases::ButtonKeyCases) {
        // The Command key is a browser's.
        if (c.Modifiers.Meta)
            continue;
        const std::string name = std::string(c.Name) + " on Button1";
        ClearResult(window);
        ClickCentre(window["Button1"]);
        ExpectText(window["Edit4"], result, name + ", the click before it");
        CheckFocus(window, "Button1", name + ", the click before it");
        ClearResult(window);
        PutOnClipboard(UsersClipboard);
        // Caps Lock is turned on for the key and off again, as the user has it.
        if (c.Modifiers.CapsLock)
            Press(VK_CAPITAL);
        PressCase(c.Key, c.Modifiers);
        if (c.Modifiers.CapsLock)
            Press(VK_CAPITAL);
        if (c.Calculates)
            ExpectText(window["Edit4"], result, name);
        CheckFocus(window, c.FocusAfter, name);
        if (const std::string field = c.FocusAfter; field != "Button1")
            Check(window.Selection(field) ==
                      std::pair(0, static_cast<int>(TextOf(window[field]).size())),
                  field + " entered by " + name + " is wholly selected");
        // Tab goes on from wherever the key left the focus only once the key has been handled: a
        // key that did nothing is then told from one still in the queue.
        Press(VK_TAB);
        CheckFocus(window, NextInTabCycle(c.FocusAfter), name + ", then Tab");
        if (!c.Calculates)
            CheckText(window["Edit4"], NoResult, name);
        // What the result field showed, here the driver's mark.
        CheckClipboard(c.CopiesResult ? NoResult : UsersClipboard, name);
        Check(IsWindowVisible(window.Form), name + " leaves the window open");
    }
}

// The character Enter types is Button1's as the key is: while the key is down, the dialog manager,
// asking as it does before it looks for a control whose mnemonic the character is, is told that the
// button wants it. No row above can see that: the button's own window ignores a character.
void CheckEnterCharacterClaimed(const Window& window) {
    Step("the character Enter types on Button1");
    ClickCentre(window["Button1"]);
    CheckFocus(window, "Button1", "a click on Button1");
    ClearResult(window);
    Send({KeyInput(VK_RETURN, false)});
    ExpectText(window["Edit4"], Wide(window_cases::ButtonKeyResult), "Enter down on Button1");
    MSG typed{};
    typed.hwnd = window["Button1"];
    typed.message = WM_CHAR;
    typed.wParam = L'\r';
    const LRESULT code =
        Ask(window["Button1"], WM_GETDLGCODE, typed.wParam, reinterpret_cast<LPARAM>(&typed));
    Send({KeyInput(VK_RETURN, true)});
    Check((code & DLGC_WANTMESSAGE) != 0,
          "Button1 leaves the character Enter types to the dialog manager");
}

void CheckKeyboard(const Window& window) {
    CheckButtonKeys(window);
    CheckEnterCharacterClaimed(window);

    Step("Tab and the keys in the fields");
    ClickCentre(window["Button1"]);
    CheckFocus(window, "Button1", "a click on Button1");
    Press(VK_UP);
    CheckFocus(window, PreviousInTabCycle("Button1"), "Up on Button1");
    ClearResult(window);
    Press(VK_TAB);
    CheckFocus(window, NextInTabCycle("Edit3"), "Tab from Edit3");
    Press(VK_DOWN);
    CheckFocus(window, NextInTabCycle("Button1"), "Down on Button1");
    Press(VK_TAB, {VK_SHIFT});
    CheckFocus(window, PreviousInTabCycle("Edit1"), "Shift+Tab from Edit1");
    Press(VK_TAB);
    CheckFocus(window, NextInTabCycle("Button1"), "Tab from Button1");
    Press(VK_TAB, {VK_CONTROL});
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    Press(VK_TAB);
    CheckFocus(window, NextInTabCycle("Edit1"),
               "Tab from Edit1 (after Ctrl+Tab, Enter and Escape did nothing)");
    CheckText(window["Edit4"], NoResult, "Enter in Edit1");
    Check(IsWindowVisible(window.Form), "Escape leaves the window open");
    Check(window.Selection("Edit2") == std::pair(0, 4), "Edit2 entered by Tab is wholly selected");

    // Typing into a field entered by Tab replaces its text.
    Press(VK_TAB, {VK_SHIFT});
    CheckFocus(window, PreviousInTabCycle("Edit2"), "Shift+Tab from Edit2");
    Type(L"2");
    ExpectText(window["Edit1"], L"2", "a digit typed into Edit1 entered by Shift+Tab");

    // A click in a field places the caret and selects nothing.
    Click(window["Edit3"], 3, 5);
    CheckFocus(window, "Edit3", "a click in Edit3");
    const auto [start, end] = window.Selection("Edit3");
    Check(start == end && start == 0,
          "a click at Edit3's left edge puts the caret there, selected " + std::to_string(start) +
              ".." + std::to_string(end));
    ClickCentre(window["Button1"]);
    ExpectText(window["Edit4"], L"2,250,000.00", "a click on Button1 with A = 2");
}

// Each label comes right before the field it names in the window's child order, which is how
// the platform names a field that has no caption of its own; the tab cycle stays as it was.
void CheckChildOrder(const Window& window) {
    Step("the child windows' order");
    std::vector<std::string> order;
    for (HWND child = GetWindow(window.Form, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        order.push_back(GetDlgCtrlID(child) >= FirstControlId
                            ? Form17Definition.Controls[GetDlgCtrlID(child) - FirstControlId].Name
                            : "another window");
    std::vector<std::string> expected;
    for (const std::size_t index : ChildWindowOrder(Form17Definition))
        expected.push_back(Form17Definition.Controls[index].Name);
    std::string shown;
    for (const std::string& name : order)
        shown += " " + name;
    Check(order == expected, "the child windows are in the order" + shown);
    for (const ControlDefinition& label : Form17Definition.Controls)
        if (!label.LabelFor.empty())
            Check(GetWindow(window[label.LabelFor], GW_HWNDPREV) == window[label.Name],
                  label.Name + " comes right before " + label.LabelFor);
}

// Before any result, Ctrl+C on Button1 has nothing to copy and leaves the clipboard alone. Starts
// and ends with the focus in Edit1.
void CheckNothingToCopyYet(const Window& window) {
    Step("Ctrl+C on Button1 before any result");
    Press(VK_TAB, {VK_SHIFT});
    CheckFocus(window, PreviousInTabCycle("Edit1"), "Shift+Tab from Edit1");
    PutOnClipboard(UsersClipboard);
    Press('C', {VK_CONTROL});
    Press(VK_TAB);
    CheckFocus(window, NextInTabCycle("Button1"), "Tab from Button1");
    CheckClipboard(UsersClipboard, "Ctrl+C on Button1 before any result");
}

// Ctrl+C on Button1 puts the result on the clipboard, for another program to paste. Starts and
// ends with the focus on Button1.
void CheckResultCopied(const Window& window, std::wstring_view result) {
    Step("Ctrl+C on Button1");
    PutOnClipboard(UsersClipboard);
    Press('C', {VK_CONTROL});
    CheckClipboard(result, "Ctrl+C on Button1");
    CheckFocus(window, "Button1", "Ctrl+C on Button1");
}

// Ctrl+C on Button1 while another program holds the clipboard open: the copy fails, and is shown
// as every failure is, in one box with the system's words for it; the clipboard keeps what it
// held, and the focus comes back to Button1. Starts and ends with the focus on Button1.
void CheckCopyRefused(const Window& window, DWORD process) {
    Step("Ctrl+C on Button1 while another program holds the clipboard");
    PutOnClipboard(UsersClipboard);
    static const HWND holder = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                               nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!OpenClipboard(holder)) {
        Check(false, "the clipboard held open by the driver");
        return;
    }
    Press('C', {VK_CONTROL});
    const bool shown = WaitFor([&] { return !VisibleBoxes(process).empty(); }, 5000);
    CloseClipboard();
    Check(shown, "a copy refused: no error box");
    if (shown) {
        // The box is modal: a second one could only come from the same key.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::vector<HWND> boxes = VisibleBoxes(process);
        Check(boxes.size() == 1, "a copy refused: " + std::to_string(boxes.size()) + " boxes");
        const ShownBox box = ReadMessageBox(boxes.front());
        Check(box.Caption == L"Pendulix" && box.Text.size() > 1 && box.Text.back() == L'.' &&
                  box.Buttons == std::vector<std::wstring>{L"OK"} && box.HasIcon,
              "a copy refused: the box says \"" + Narrow(box.Text) + "\" under \"" +
                  Narrow(box.Caption) + "\"");
        SetForegroundWindow(boxes.front());
        Press(VK_RETURN);
        Check(WaitFor([&] { return VisibleBoxes(process).empty(); }),
              "a copy refused: the box stays open");
    }
    CheckFocus(window, "Button1", "a copy refused, after the box");
    CheckClipboard(UsersClipboard, "a copy refused");
}

// The window minimized and restored, as from its title bar and its taskbar button, gives the focus
// back to the control that had it: Edit2, reached with Tab from Edit1, which Down on Button1
// reaches. Starts with the focus on Button1.
void CheckFocusComesBackAfterMinimize(const Window& window, const std::string& when) {
    Step("minimized and restored " + when);
    CheckFocus(window, "Button1", "before minimizing " + when);
    const std::string field = NextInTabCycle(NextInTabCycle("Button1"));
    Press(VK_DOWN);
    Press(VK_TAB);
    CheckFocus(window, field, "Down and Tab from Button1 " + when);
    PostMessageW(window.Form, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Check(WaitFor([&] { return IsIconic(window.Form) != FALSE; }, 5000),
          "the window minimizes " + when);
    PostMessageW(window.Form, WM_SYSCOMMAND, SC_RESTORE, 0);
    Check(WaitFor([&] { return !IsIconic(window.Form); }, 5000), "the window restores " + when);
    SetForegroundWindow(window.Form);
    CheckFocus(window, field, "minimized and restored " + when);
}

// Clicks Button1 and expects exactly one error box with `text`; returns with the box closed by
// its OK button, pressed from the keyboard.
void ExpectOneBox(const Window& window, DWORD process, std::wstring_view text,
                  const std::string& what, const std::string& screenshot = {}) {
    ClickCentre(window["Button1"]);
    if (!WaitFor([&] { return !VisibleBoxes(process).empty(); })) {
        Check(false, what + ": no error box");
        return;
    }
    // The box is modal: a second one could only come from the same click.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<HWND> boxes = VisibleBoxes(process);
    Check(boxes.size() == 1, what + ": " + std::to_string(boxes.size()) + " boxes");
    const ShownBox box = ReadMessageBox(boxes.front());
    Check(box.Caption == L"Pendulix", what + ": the box's title is " + Narrow(box.Caption));
    Check(box.Text == text, what + ": the box says \"" + Narrow(box.Text) + "\"");
    Check(box.Buttons == std::vector<std::wstring>{L"OK"} && box.HasIcon,
          what + ": one OK button and the stop icon");
    Check(!IsWindowEnabled(window.Form), what + ": the window is disabled under the box");
    if (!screenshot.empty())
        Screenshot(screenshot);
    Step("OK pressed with Enter");
    SetForegroundWindow(boxes.front());
    Press(VK_RETURN);
    Check(WaitFor([&] { return VisibleBoxes(process).empty(); }), what + ": the box stays open");
    CheckFocus(window, "Button1", what + ", after the box");
}

void CheckErrors(const Window& window, DWORD process, int dpi) {
    Step("an empty A");
    // An empty A: Button1 has the focus; Down reaches Edit1 with its text selected.
    Press(VK_DOWN);
    CheckFocus(window, NextInTabCycle("Button1"), "Down on Button1");
    Press(VK_DELETE);
    ExpectText(window["Edit1"], L"", "Edit1 emptied");
    const std::wstring before = TextOf(window["Edit4"]);
    ExpectOneBox(window, process, BoxTextOf(u"", u"1500", u"3000"), "an empty A",
                 "box-" + std::to_string(dpi) + "dpi");
    CheckText(window["Edit1"], L"", "Edit1 after the box");
    CheckText(window["Edit2"], L"1500", "Edit2 after the box");
    CheckText(window["Edit3"], L"3000", "Edit3 after the box");
    CheckText(window["Edit4"], before, "Edit4 after the box");

    Step("a long entry pasted into B");
    // A long entry pasted into B is taken whole; the box shows its beginning and end. Wine's
    // entry field lays out its line in quadratic time (seconds for a hundred thousand units,
    // minutes for a megabyte), so the entry here is as long as it must be to pass the field's
    // default limit of 32,767 units and the 16-bit boundary.
    std::wstring pasted(70000, L'7');
    pasted.back() = L'x';
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(data), pasted.c_str(), (pasted.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(data);
    // The clipboard takes data only from a window that owns it.
    const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    Check(OpenClipboard(owner) && EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, data) &&
              CloseClipboard(),
          "the entry put on the clipboard");
    Press(VK_DOWN);
    Press(VK_TAB);
    CheckFocus(window, NextInTabCycle("Edit1"), "Tab from Edit1");
    Press('V', {VK_CONTROL});
    ExpectText(window["Edit2"], pasted, "a long entry pasted into Edit2");
    ExpectOneBox(window, process,
                 BoxTextOf(u"1", std::u16string(pasted.begin(), pasted.end()), u"3000"),
                 "a long entry in B");
    CheckText(window["Edit2"], pasted, "Edit2 after the box");
}

// A result wider than Edit4 shows its first character.
void CheckWideResult(const Window& window) {
    Step("a result wider than Edit4");
    Click(window["Edit1"], 3, 5);
    CheckFocus(window, "Edit1", "a click in Edit1");
    Type(L"1");
    Press(VK_TAB);
    Type(L"999999999999999999");
    Press(VK_TAB);
    Type(L"1");
    ExpectText(window["Edit3"], L"1", "C typed over Edit3's selected text");
    ClickCentre(window["Button1"]);
    ExpectText(window["Edit4"], L"999,999,999,999,999,999.00", "a wide result");
    Check(Ask(window["Edit4"], EM_GETFIRSTVISIBLELINE) == 0,
          "the wide result shows from its first character");
}

// Types A, B and C into the fields, as a user would: a click into Edit1, its text selected from
// the keyboard and typed over, then Tab to each next field, which selects its text.
void EnterValues(const Window& window, std::wstring_view a, std::wstring_view b,
                 std::wstring_view c) {
    Click(window["Edit1"], 3, 5);
    CheckFocus(window, "Edit1", "a click in Edit1");
    Press(VK_HOME);
    Press(VK_END, {VK_SHIFT});
    std::string previous;
    for (const auto& [field, text] : {std::pair{"Edit1", a}, {"Edit2", b}, {"Edit3", c}}) {
        if (!previous.empty()) {
            Press(VK_TAB);
            CheckFocus(window, NextInTabCycle(previous), "Tab from " + previous);
        }
        previous = field;
        Type(text);
        ExpectText(window[field], text, std::string("typing into ") + field);
    }
}

// One calculation of each kind of failure, from the conformance cases: with the default marks and
// entries a user types, the entries and the text the box shows.
struct FailureCase {
    std::string name;
    std::wstring a, b, c;
    std::wstring message;
};
std::vector<FailureCase> FailureCases() {
    std::ifstream file(PENDULIX_CONFORMANCE_DIR "/calc.jsonl");
    std::vector<FailureCase> cases;
    const auto typable = [](const std::string& text) {
        return !text.empty() && text.size() < 60 &&
               std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7F; });
    };
    for (std::string line; std::getline(file, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        const nlohmann::json& request = entry["request"];
        const nlohmann::json& expect = entry["expect"];
        const std::string kind = expect.value("error", "");
        if (expect["ok"].get<bool>() || request.value("decimal", "") != "." ||
            request.value("grouping", "") != "," ||
            std::ranges::any_of(cases, [&](const FailureCase& c) { return c.name == kind; }))
            continue;
        const std::string a = request["a"], b = request["b"], c = request["c"];
        if (!typable(a) || !typable(b) || !typable(c))
            continue;
        const std::string message = expect["message"];
        const auto wide = [](const std::string& text) {
            return std::wstring(text.begin(), text.end());
        };
        cases.push_back({kind, wide(a), wide(b), wide(c),
                         BoxText(std::u16string(message.begin(), message.end()))});
    }
    Check(cases.size() >= 4, "the conformance cases give each kind of failure");
    return cases;
}

// Each kind of failure raised through the window, as a user raises it: exactly one box with the
// failure's message under the program's title, and afterwards every field as it was, the result
// field with the last result.
void CheckEachFailure(const Window& window, DWORD process) {
    const std::vector<FailureCase> cases = FailureCases();
    for (const auto& c : cases) {
        Step(std::string("the failure of ") + c.name);
        EnterValues(window, c.a, c.b, c.c);
        const std::wstring result = TextOf(window["Edit4"]);
        Check(result != L"" && result != NoResult, std::string(c.name) + ": a result before it");
        ExpectOneBox(window, process, c.message, c.name);
        // Nor does a second box follow the first.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (const std::vector<HWND> more = VisibleBoxes(process); !more.empty()) {
            Check(false, std::string(c.name) + ": another box follows, saying \"" +
                             Narrow(ReadMessageBox(more.front()).Text) + "\"");
            SetForegroundWindow(more.front());
            Press(VK_RETURN);
            WaitFor([&] { return VisibleBoxes(process).empty(); });
        }
        CheckText(window["Edit1"], c.a, std::string(c.name) + ": Edit1 after the box");
        CheckText(window["Edit2"], c.b, std::string(c.name) + ": Edit2 after the box");
        CheckText(window["Edit3"], c.c, std::string(c.name) + ": Edit3 after the box");
        CheckText(window["Edit4"], result, std::string(c.name) + ": Edit4 after the box");
    }
}

// ---- The controls' fonts and colours, read inside the program --------------------------------

std::string DescribeFont(const std::wstring& face, int pixels, int weight, int charset) {
    return Narrow(face) + " " + std::to_string(pixels) + " px, weight " + std::to_string(weight) +
           ", charset " + std::to_string(charset);
}

std::string DescribeColour(COLORREF colour) {
    return "RGB(" + std::to_string(GetRValue(colour)) + ", " + std::to_string(GetGValue(colour)) +
           ", " + std::to_string(GetBValue(colour)) + ")";
}

COLORREF ToColour(Rgb colour) {
    return RGB(colour.Red, colour.Green, colour.Blue);
}

// The colours a control of the form is drawn in while High Contrast is off, as the system
// reports its colours (GetSysColor) and the form's table gives its own: a label's text, the
// form's colour or the window text, on the button face, which is the window's; an entry field's
// text on the window colour; the disabled result's in the grey of disabled text, on the face.
struct FormLook {
    COLORREF Text, Background;
    bool Greyed;  // Text is the system's grey, which may read too faintly as it is
};
FormLook FormLookOf(const ControlDefinition& control) {
    const COLORREF text =
        control.TextColor ? ToColour(*control.TextColor) : GetSysColor(COLOR_WINDOWTEXT);
    if (control.Kind == ControlKind::Label)
        return {text, GetSysColor(COLOR_BTNFACE), false};
    if (control.Kind == ControlKind::Button)
        return {GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE), false};
    if (!control.Enabled)
        return {GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_BTNFACE), true};
    return {text, GetSysColor(COLOR_WINDOW), false};
}

Rgb ToRgb(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// Whether `shown` is `expected`; for greyed text, whether it is the system's grey made readable.
bool ShownAs(COLORREF shown, const FormLook& expected) {
    return expected.Greyed ? greyed_text::ReadableFrom(ToRgb(shown), ToRgb(expected.Text),
                                                       ToRgb(expected.Background))
                           : shown == expected.Text;
}

// Each control's font as the window rules give it at this density, and the colours the window
// procedure sets for the control's WM_CTLCOLOREDIT or WM_CTLCOLORSTATIC, as the system's colours
// and the form's table give them: the labels' red on the window's own button face, the entry
// fields' text on the window colour, the disabled result field's grey text. Fonts and device
// contexts are the program's own handles, so they are read inside its process, by a hook of the
// driver's.
void CheckControlLooks(const Window& window, int dpi) {
    Step("the controls' fonts and colours, read in the program");
    using control_look::Answer;
    const std::size_t count = Form17Definition.Controls.size();
    const HANDLE memory = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                             sizeof(Answer), control_look::SharedMemoryName);
    auto* answer =
        memory != nullptr
            ? static_cast<Answer*>(MapViewOfFile(memory, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(Answer)))
            : nullptr;
    if (answer == nullptr) {
        Check(false, "no memory to share with the program");
        if (memory != nullptr)
            CloseHandle(memory);
        return;
    }
    std::wstring probe(MAX_PATH, L'\0');
    probe.resize(GetModuleFileNameW(nullptr, probe.data(), static_cast<DWORD>(probe.size())));
    probe = probe.substr(0, probe.rfind(L'\\') + 1) + L"control_look_probe.dll";
    const HMODULE module = LoadLibraryW(probe.c_str());
    const auto hookProc = module != nullptr ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
                                                  GetProcAddress(module, control_look::HookName)))
                                            : nullptr;
    const HHOOK hook = hookProc != nullptr
                           ? SetWindowsHookExW(WH_CALLWNDPROC, hookProc, module, window.Thread)
                           : nullptr;
    Check(hook != nullptr, "the probe hooked into the program's thread");
    if (hook != nullptr) {
        Ask(window.Form, RegisterWindowMessageW(control_look::ProbeMessageName), ControlId(0),
            static_cast<LPARAM>(count));
        UnhookWindowsHookEx(hook);
    }
    if (module != nullptr)
        FreeLibrary(module);

    Check(answer->Answered && answer->Count == static_cast<int>(count),
          "the program answered the probe");
    const WindowLayout expected = LayOutWindow(Form17Definition, dpi, DriverMeasures());
    for (std::size_t i = 0; answer->Answered && i < count; ++i) {
        const ControlDefinition& control = Form17Definition.Controls[i];
        const FontDefinition& font = expected.Controls[i].Font;
        const control_look::ControlLook& look = answer->Controls[i];
        if (!look.Found || !look.HasFont) {
            Check(false, control.Name + ": its font could not be read");
            continue;
        }
        const std::wstring face(font.Family.begin(), font.Family.end());
        const int weight = font.Bold ? FW_BOLD : FW_NORMAL;
        const LOGFONTW& got = look.Font;
        Check(got.lfFaceName == face && got.lfHeight == -font.PixelHeight &&
                  got.lfWeight == weight && got.lfCharSet == ANSI_CHARSET,
              control.Name + ": font " +
                  DescribeFont(got.lfFaceName, -got.lfHeight, got.lfWeight, got.lfCharSet) +
                  ", expected " + DescribeFont(face, font.PixelHeight, weight, ANSI_CHARSET));

        // What paints through WM_CTLCOLOREDIT and WM_CTLCOLORSTATIC: the labels and the fields.
        if (control.Kind == ControlKind::Button)
            continue;
        const FormLook expected = FormLookOf(control);
        Check(ShownAs(look.TextColour, expected),
              control.Name + ": text colour " + DescribeColour(look.TextColour) + ", expected " +
                  (expected.Greyed ? "readable from " : "") + DescribeColour(expected.Text));
        Check(look.Coloured && look.BrushColour == expected.Background,
              control.Name + ": brush " + DescribeColour(look.BrushColour) + ", expected " +
                  DescribeColour(expected.Background));
        if (control.Kind == ControlKind::Label)
            Check(look.BackgroundMode == TRANSPARENT,
                  control.Name +
                      " draws no background of its own over the window's: background "
                      "mode " +
                      std::to_string(look.BackgroundMode));
    }
    UnmapViewOfFile(answer);
    CloseHandle(memory);
}

// The screen's pixels inside `control`'s client area, row by row.
std::vector<COLORREF> ClientPixels(HWND control, RECT& client) {
    GetClientRect(control, &client);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&client), 2);
    std::vector<COLORREF> pixels;
    const HDC screen = GetDC(nullptr);
    for (LONG y = client.top; y < client.bottom; ++y)
        for (LONG x = client.left; x < client.right; ++x)
            pixels.push_back(GetPixel(screen, x, y));
    ReleaseDC(nullptr, screen);
    return pixels;
}

int Distance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// Each field as the screen shows it, the disabled result's among them: its background, and at its
// farthest from it its text, in the system's colours and the form's, the greyed result readable
// at 4.5:1.
void CheckFieldsDrawn(const Window& window) {
    Step("the fields' colours on the screen");
    for (const ControlDefinition& control : Form17Definition.Controls) {
        if (control.Kind != ControlKind::Edit)
            continue;
        const FormLook expected = FormLookOf(control);
        RECT client;
        const std::vector<COLORREF> pixels = ClientPixels(window[control.Name], client);
        COLORREF farthest = expected.Background;
        for (const COLORREF pixel : pixels)
            if (Distance(pixel, expected.Background) > Distance(farthest, expected.Background))
                farthest = pixel;
        Check(!pixels.empty() && pixels.front() == expected.Background,
              control.Name + "'s background is " +
                  DescribeColour(pixels.empty() ? 0 : pixels.front()) + ", expected " +
                  DescribeColour(expected.Background));
        Check(ShownAs(farthest, expected),
              control.Name + "'s text is " + DescribeColour(farthest) + ", expected " +
                  (expected.Greyed ? "readable from " : "") + DescribeColour(expected.Text));
    }
}

HWND WaitForWindow() {
    HWND form = nullptr;
    WaitFor(
        [&] {
            form = FindWindowW(L"TForm17", Wide(Form17Definition.Caption).c_str());
            return form != nullptr && IsWindowVisible(form);
        },
        60000);
    return form != nullptr && IsWindowVisible(form) ? form : nullptr;
}

void CloseAndExpectExitCodeZero(Program& process, HWND form, const std::string& what) {
    PostMessageW(form, WM_CLOSE, 0, 0);
    const std::optional<DWORD> exitCode = process.WaitForExit(10000);
    Check(exitCode.has_value(), what + ": the program ends when its window is closed");
    Check(exitCode.value_or(0) == 0, what + ": exit code " + std::to_string(exitCode.value_or(0)));
}

// A shortcut's run setting "maximized" opens the window maximized, "minimized" minimized.
void CheckShowRequests(const std::wstring& program) {
    Step("started maximized and minimized");
    const struct {
        WORD request;
        const char* name;
        BOOL (*state)(HWND);
    } cases[] = {{SW_SHOWMAXIMIZED, "maximized", IsZoomed},
                 {SW_SHOWMINNOACTIVE, "minimized", IsIconic}};
    for (const auto& c : cases) {
        Program process(program, c.request);
        const HWND form = WaitForWindow();
        if (form == nullptr) {
            Check(false, std::string("started ") + c.name + ": no window");
            continue;
        }
        Check(c.state(form), std::string("started ") + c.name + ": the window is not " + c.name);
        CloseAndExpectExitCodeZero(process, form, std::string("started ") + c.name);
    }
}

// The platform's case mapping, as the program uses it for its title.
std::u16string LowerCase(std::u16string_view text) {
    std::wstring wide(text.begin(), text.end());
    if (!wide.empty())
        CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return std::u16string(wide.begin(), wide.end());
}

// Starts the program stored at `path`, raises a box with a click on Button1 while the fields are
// empty, and expects `title` on it; closes the box and the window.
void CheckBoxTitleOfCopy(const std::wstring& path, std::u16string_view title,
                         const std::string& what) {
    Program copy(path);
    const HWND form = WaitForWindow();
    if (form == nullptr) {
        Check(false, what + ": no window");
        return;
    }
    std::size_t button = 0;
    while (Form17Definition.Controls[button].Name != "Button1")
        ++button;
    ClickCentre(GetDlgItem(form, ControlId(button)));
    if (WaitFor([&] { return !VisibleBoxes(copy.Id()).empty(); })) {
        const HWND box = VisibleBoxes(copy.Id()).front();
        const ShownBox shown = ReadMessageBox(box);
        Check(shown.Caption == std::wstring(title.begin(), title.end()),
              what + ": the box's title is " + Narrow(shown.Caption));
        Check(shown.Text == BoxTextOf(u"", u"", u""),
              what + ": the box says \"" + Narrow(shown.Text) + "\"");
        SetForegroundWindow(box);
        Press(VK_RETURN);
        Check(WaitFor([&] { return VisibleBoxes(copy.Id()).empty(); }),
              what + ": the box stays open");
    } else {
        Check(false, what + ": no box");
    }
    CloseAndExpectExitCodeZero(copy, form, what);
}

// Copies of the program under other names show their boxes under the title that the title rule
// derives from each name, with the platform's case mapping.
void CheckRenamedCopies(const std::wstring& program) {
    Step("renamed copies of the program");
    std::wstring directory(MAX_PATH, L'\0');
    directory.resize(GetTempPathW(static_cast<DWORD>(directory.size()), directory.data()));
    directory += L"pendulix renamed";
    CreateDirectoryW(directory.c_str(), nullptr);
    const struct {
        std::wstring_view name;
        std::u16string_view title;
    } cases[] = {{L"CALC.EXE", u"Calc"},
                 {L"my.tool.exe", u"my"},
                 {L"PENDULIX Portable", u"Pendulix portable"}};
    for (const auto& c : cases) {
        const std::string what = "the copy " + Narrow(c.name);
        const std::wstring path = directory + L"\\" + std::wstring(c.name);
        if (!CopyFileW(program.c_str(), path.c_str(), FALSE)) {
            Check(false, what + " cannot be made");
            continue;
        }
        const std::u16string title =
            TitleFromExecutablePath(std::u16string(path.begin(), path.end()), u'\\', LowerCase);
        Check(title == c.title,
              what + ": the title rule gives " + Narrow(std::wstring(title.begin(), title.end())));
        CheckBoxTitleOfCopy(path, title, what);
        DeleteFileW(path.c_str());
    }
    RemoveDirectoryW(directory.c_str());
}

int Run(const std::wstring& program, int dpi) {
    const DWORD dpiValue = static_cast<DWORD>(dpi);
    const UserSetting density(L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, &dpiValue,
                              sizeof dpiValue);
    // The program's manifest claims no awareness of the density: like Windows since 8.1, wine 10
    // hands such a program 96 dpi and scales its window's pixels, unless the user overrides that
    // for the program, which wine reads from the image's execution options. The test asks for
    // the program's own layout at the density, so it overrides as a user would.
    const DWORD systemAware = 1;
    const UserSetting ownScaling(
        (L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Image File Execution Options\\" +
         program.substr(program.find_last_of(L"\\/") + 1))
            .c_str(),
        L"dpiAwareness", REG_DWORD, &systemAware, sizeof systemAware, HKEY_LOCAL_MACHINE);
    // Without a window manager, wine draws the frames itself, so that screenshots show them.
    const UserSetting frames(L"Software\\Wine\\X11 Driver", L"Managed", REG_SZ, L"N", 4);

    Program process(program);
    Window window;
    window.Form = WaitForWindow();
    if (window.Form == nullptr) {
        Check(false, "no visible window \"" + Narrow(Wide(Form17Definition.Caption)) +
                         "\" of class TForm17");
        return failures;
    }
    window.Thread = GetWindowThreadProcessId(window.Form, nullptr);
    for (std::size_t i = 0; i < Form17Definition.Controls.size(); ++i)
        window.Controls[Form17Definition.Controls[i].Name] = GetDlgItem(window.Form, ControlId(i));

    CheckFocus(window, std::string(FirstFocusedControl(Form17Definition)), "the first activation");
    CheckLayout(window, dpi);
    CheckFrame(window);
    CheckControlLooks(window, dpi);
    CheckChildOrder(window);
    // Keys, boxes and the clipboard do not depend on the density: they are held at the densities
    // Windows offers (100, 125 and 150 %), and the window is only laid out at the others.
    if (dpi != 96 && dpi != 120 && dpi != 144) {
        Screenshot("window-" + std::to_string(dpi) + "dpi");
        CloseAndExpectExitCodeZero(process, window.Form, "closed");
        return failures;
    }
    CheckNothingToCopyYet(window);

    Step("typing 4, 1500 and 3000");
    SetForegroundWindow(window.Form);
    Type(L"4");
    Press(VK_TAB);
    Type(L"1500");
    Press(VK_TAB);
    Type(L"3000");
    ExpectText(window["Edit3"], L"3000", "typing into Edit3");
    ClickCentre(window["Button1"]);
    ExpectText(window["Edit4"], L"1,125,000.00", "4, 1500 and 3000 calculated");
    CheckFocus(window, "Button1", "a click on Button1");
    CheckFieldsDrawn(window);
    Screenshot("window-" + std::to_string(dpi) + "dpi");
    CheckResultCopied(window, L"1,125,000.00");
    CheckCopyRefused(window, process.Id());
    CheckFocusComesBackAfterMinimize(window, "after a calculation");

    CheckKeyboard(window);
    CheckErrors(window, process.Id(), dpi);
    CheckWideResult(window);
    CheckEachFailure(window, process.Id());
    CheckFocusComesBackAfterMinimize(window, "after an error box");
    Screenshot("restored-" + std::to_string(dpi) + "dpi");

    Step("closing the window");
    CloseAndExpectExitCodeZero(process, window.Form, "closed");

    CheckShowRequests(program);
    // The title does not depend on the density: once is enough.
    if (dpi == 96)
        CheckRenamedCopies(program);
    return failures;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_driver PROGRAM DPI\n");
        return 100;
    }
    // The driver reads the program's windows in the screen's own pixels, whatever density either
    // process started with: otherwise it would be handed coordinates scaled from the program's
    // density to its own (wine 10, as Windows since 8.1).
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    try {
        const int result = Run(argv[1], _wtoi(argv[2]));
        std::printf("%d failed checks\n", result);
        return result;
    } catch (const std::exception& e) {
        std::printf("FAIL: %s\n", e.what());
        return 100;
    }
}
