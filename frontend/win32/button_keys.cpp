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
    // Whether the key down last seen here is one the button claims: the character it types
    // (Enter's, Ctrl+C's) is then the button's too, and goes no further. Each key down, repeats
    // included, decides afresh; a key up forgets.
    bool KeyDownClaimed = false;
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

// What the button claims from the dialog manager: the keys the window rules give it, and the
// character such a key typed. The dialog manager asks of a key down before it is dispatched, and
// of its character after: by then the key down has been here.
bool IsClaimedMessage(const MSG* message, const ButtonKeysData& data) {
    if (message == nullptr)
        return false;
    if (message->message == WM_KEYDOWN)
        return ButtonClaimsKey(KeyOf(message->wParam), HeldModifiers());
    return message->message == WM_CHAR && data.KeyDownClaimed;
}

LRESULT CALLBACK ButtonKeysProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR subclassId, DWORD_PTR data);

LRESULT HandleButtonMessage(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                            ButtonKeysData& data) {
    switch (message) {
        case WM_GETDLGCODE: {
            LRESULT code = DefSubclassProc(button, message, wParam, lParam);
            if (IsClaimedMessage(reinterpret_cast<const MSG*>(lParam), data))
                code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_KEYDOWN: {
            // Decided before the form acts on the key: its character is already queued, and
            // comes here even while a box the key raised is open.
            const KeyModifiers modifiers = HeldModifiers();
            data.KeyDownClaimed = ButtonClaimsKey(KeyOf(wParam), modifiers);
            if (data.OnKey(KeyOf(wParam), modifiers))
                return 0;
            break;
        }
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP:
            data.KeyDownClaimed = false;
            break;
        case WM_CHAR:
            if (data.KeyDownClaimed)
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
    // Zero is the answer when the guarded work throws.
    LRESULT result = 0;
    TApplication::CallGuarded(button, [&] {
        result = HandleButtonMessage(button, message, wParam, lParam,
                                     *reinterpret_cast<ButtonKeysData*>(data));
    });
    return result;
}

}  // namespace

KeyModifiers HeldModifiers() {
    return {.Shift = GetKeyState(VK_SHIFT) < 0,
            .Ctrl = GetKeyState(VK_CONTROL) < 0,
            .Alt = GetKeyState(VK_MENU) < 0};
}

void InstallButtonKeys(HWND button, std::function<bool(ButtonKey, KeyModifiers)> onKey) {
    auto data = std::make_unique<ButtonKeysData>(std::move(onKey));
    // If this fails, the unique pointer frees the data on the throw; once it succeeds,
    // WM_NCDESTROY does.
    if (!SetWindowSubclass(button, ButtonKeysProc, ButtonKeysSubclassId,
                           reinterpret_cast<DWORD_PTR>(data.get())))
        throw Exception(LastSystemErrorMessage());
    data.release();
}

}  // namespace pendulix
