#include "form_binding.h"

#include <utility>

#include "button_keys.h"
#include "control_text.h"
#include "tab_order.h"

namespace pendulix {

HWND FormBinding::ControlNamed(std::string_view name) const {
    return form_.ControlNamed(name);
}

std::u16string FormBinding::ControlText(HWND control) const {
    return pendulix::ControlText(control);
}

void FormBinding::SetControlText(HWND control, std::u16string_view text) {
    pendulix::SetControlText(control, text);
}

// As the button itself tells its parent of a click.
void FormBinding::Click(HWND control) {
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
}

bool FormBinding::TakesFocus(HWND control) const {
    return pendulix::TakesFocus(control);
}

void FormBinding::FocusFromKeyboard(HWND control) {
    pendulix::FocusFromKeyboard(control);
}

void FormBinding::OnButtonKey(HWND control, std::function<bool(ButtonKey, KeyModifiers)> handler) {
    InstallButtonKeys(control, std::move(handler));
}

}  // namespace pendulix
