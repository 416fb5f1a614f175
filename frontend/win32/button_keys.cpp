#include "button_keys.h"

#include <commctrl.h>

#include <pendulix/exceptions.h>
#include <pendulix/rules/keyboard_rules.h>

#include "application.h"
#include "system_error.h"
#include "tab_order.h"

namespace pendulix {

namespace {

constexpr UINT_PTR ButtonKeysSubclassId = 1;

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
        default:
            return ButtonKey::Other;
    }
}

KeyModifiers HeldModifiers() {
    return {.Shift = GetKeyState(VK_SHIFT) < 0,
            .Ctrl = GetKeyState(VK_CONTROL) < 0,
            .Alt = GetKeyState(VK_MENU) < 0};
}

// The keys the button claims from the dialog manager: Enter (and the character it types) and the
// arrows.
bool IsClaimedKey(const MSG* message) {
    if (message == nullptr)
        return false;
    if (message->message == WM_KEYDOWN)
        return KeyOf(message->wParam) != ButtonKey::Space &&
               KeyOf(message->wParam) != ButtonKey::Other;
    return message->message == WM_CHAR && (message->wParam == L'\r' || message->wParam == L'\n');
}

LRESULT CALLBACK ButtonKeysProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR subclassId, DWORD_PTR data);

LRESULT HandleButtonMessage(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE: {
            LRESULT code = DefSubclassProc(button, message, wParam, lParam);
            if (IsClaimedKey(reinterpret_cast<const MSG*>(lParam)))
                code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_KEYDOWN:
            switch (ActionOfKeyOnButton(KeyOf(wParam), HeldModifiers())) {
                case ButtonKeyAction::Click:
                    SendMessageW(GetParent(button), WM_COMMAND,
                                 MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                                 reinterpret_cast<LPARAM>(button));
                    return 0;
                case ButtonKeyAction::FocusPrevious:
                    MoveFocusAlongTabOrder(button, false);
                    return 0;
                case ButtonKeyAction::FocusNext:
                    MoveFocusAlongTabOrder(button, true);
                    return 0;
                case ButtonKeyAction::Swallow:
                    return 0;
                case ButtonKeyAction::PassOn:
                    break;
            }
            break;
        case WM_CHAR:
            if (wParam == L'\r' || wParam == L'\n')
                return 0;
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(button, ButtonKeysProc, ButtonKeysSubclassId);
            break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

LRESULT CALLBACK ButtonKeysProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR /*subclassId*/, DWORD_PTR /*data*/) {
    LRESULT result = 0;
    TApplication::CallGuarded(
        button, [&] { result = HandleButtonMessage(button, message, wParam, lParam); });
    return result;
}

}  // namespace

void InstallButtonKeys(HWND button) {
    if (!SetWindowSubclass(button, ButtonKeysProc, ButtonKeysSubclassId, 0))
        throw Exception(LastSystemErrorMessage());
}

}  // namespace pendulix
