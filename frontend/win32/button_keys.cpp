#include "button_keys.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <utility>

#include <pendulix/exceptions.h>
#include <pendulix/rules/keyboard_rules.h>

#include "application.h"
#include "system_error.h"

namespace pendulix {

namespace {

constexpr UINT_PTR ButtonKeysSubclassId = 1;

// Where a button's keys go, freed with the button.
struct ButtonKeysData {
    std::function<bool(ButtonKey, KeyModifiers)> OnKey;
};

ButtonKey KeyOf(WPARAM virtualKey) {
    switch (virtualKey) {
        case VK_RETURN:
            return ButtonKey::Enter;
        case VK_SPACE:
            return ButtonKey::Space;
        case VK_LEFT:
            return ButtonKey::Left;
        case VK_UP:
            return ButtonKey::Up;
        case VK_RIGHT:
            return ButtonKey::Right;
        case VK_DOWN:
            return ButtonKey::Down;
        case 'C':
            return ButtonKey::C;
        case VK_INSERT:
            return ButtonKey::Insert;
        default:
            return ButtonKey::Other;
    }
}

KeyModifiers HeldModifiers() {
    return {.Shift = GetKeyState(VK_SHIFT) < 0,
            .Ctrl = GetKeyState(VK_CONTROL) < 0,
            .Alt = GetKeyState(VK_MENU) < 0};
}

// The control characters that Enter and Ctrl+C type, which the button swallows.
bool IsClaimedCharacter(WPARAM character) {
    constexpr WPARAM CtrlC = 0x03;
    return character == L'\r' || character == L'\n' || character == CtrlC;
}

// What the button claims from the dialog manager: the keys the window rules give it, and the
// characters Enter and Ctrl+C type.
bool IsClaimedMessage(const MSG* message) {
    if (message == nullptr)
        return false;
    if (message->message == WM_KEYDOWN)
        return ButtonClaimsKey(KeyOf(message->wParam), HeldModifiers());
    return message->message == WM_CHAR && IsClaimedCharacter(message->wParam);
}

LRESULT CALLBACK ButtonKeysProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR subclassId, DWORD_PTR data);

LRESULT HandleButtonMessage(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                            ButtonKeysData& data) {
    switch (message) {
        case WM_GETDLGCODE: {
            LRESULT code = DefSubclassProc(button, message, wParam, lParam);
            if (IsClaimedMessage(reinterpret_cast<const MSG*>(lParam)))
                code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_KEYDOWN:
            if (data.OnKey(KeyOf(wParam), HeldModifiers()))
                return 0;
            break;
        case WM_CHAR:
            if (IsClaimedCharacter(wParam))
                return 0;
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(button, ButtonKeysProc, ButtonKeysSubclassId);
            delete &data;
            break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

LRESULT CALLBACK ButtonKeysProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR /*subclassId*/, DWORD_PTR data) {
    LRESULT result = 0;
    TApplication::CallGuarded(button, [&] {
        result = HandleButtonMessage(button, message, wParam, lParam,
                                     *reinterpret_cast<ButtonKeysData*>(data));
    });
    return result;
}

}  // namespace

void InstallButtonKeys(HWND button, std::function<bool(ButtonKey, KeyModifiers)> onKey) {
    auto data = std::make_unique<ButtonKeysData>(std::move(onKey));
    if (!SetWindowSubclass(button, ButtonKeysProc, ButtonKeysSubclassId,
                           reinterpret_cast<DWORD_PTR>(data.get())))
        throw Exception(LastSystemErrorMessage());
    data.release();
}

}  // namespace pendulix
