#include "button_keys.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <utility>

#include <pendulix/exceptions.h>
#include <pendulix/rules/keyboard_rules.h>

#include "application.h"
#include "system_error.h"
#include "tab_order.h"

namespace pendulix {

namespace {

constexpr UINT_PTR ButtonKeysSubclassId = 1;

// What a button's keys do beyond what the rules decide alone, freed with the button. The button
// holds it as a window property of this name, where SetOnCopy finds it.
struct ButtonKeysData {
    std::function<void()> OnCopy;
};
constexpr wchar_t ButtonKeysProperty[] = L"Pendulix.ButtonKeys";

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

// The keys the button claims from the dialog manager: Enter and Ctrl+C (and the characters they
// type), the arrows and C.
bool IsClaimedKey(const MSG* message) {
    if (message == nullptr)
        return false;
    if (message->message == WM_KEYDOWN)
        return KeyOf(message->wParam) != ButtonKey::Space &&
               KeyOf(message->wParam) != ButtonKey::Other;
    return message->message == WM_CHAR && IsClaimedCharacter(message->wParam);
}

LRESULT CALLBACK ButtonKeysProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR subclassId, DWORD_PTR data);

LRESULT HandleButtonMessage(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                            ButtonKeysData& data) {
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
                case ButtonKeyAction::CopyResult:
                    if (!data.OnCopy)
                        break;
                    data.OnCopy();
                    return 0;
                case ButtonKeyAction::PassOn:
                    break;
            }
            break;
        case WM_CHAR:
            if (IsClaimedCharacter(wParam))
                return 0;
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(button, ButtonKeysProc, ButtonKeysSubclassId);
            RemovePropW(button, ButtonKeysProperty);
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

void InstallButtonKeys(HWND button) {
    auto data = std::make_unique<ButtonKeysData>();
    if (!SetPropW(button, ButtonKeysProperty, data.get()))
        throw Exception(LastSystemErrorMessage());
    if (!SetWindowSubclass(button, ButtonKeysProc, ButtonKeysSubclassId,
                           reinterpret_cast<DWORD_PTR>(data.get()))) {
        const std::u16string message = LastSystemErrorMessage();
        RemovePropW(button, ButtonKeysProperty);
        throw Exception(message);
    }
    data.release();
}

void SetOnCopy(HWND button, std::function<void()> copy) {
    auto* data = static_cast<ButtonKeysData*>(GetPropW(button, ButtonKeysProperty));
    if (data == nullptr)
        throw Exception(u"The keys of a button are not installed");
    data->OnCopy = std::move(copy);
}

}  // namespace pendulix
