// The bindings of a form's behaviour to Win32 windows: what the behaviour asks of a control,
// answered by the child window of that name.
#include <utility>

#include <pendulix/exceptions.h>

#include "button_keys.h"
#include "clipboard.h"
#include "form.h"
#include "system_error.h"
#include "text_conversion.h"

namespace pendulix {

std::u16string TForm::ControlText(HWND control) const {
    const int length = GetWindowTextLengthW(control);
    // A failed call also gives 0, so an empty caption and an error both come back as an empty
    // text.
    if (length <= 0)
        return {};
    // The extra unit holds the terminating null, which GetWindowTextW counts in its limit. The
    // reported length may be too high, so the text is then cut to the units really copied: "12.5"
    // needs room for 5 and keeps 4.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(control, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return FromWide(text);
}

void TForm::SetControlText(HWND control, std::u16string_view text) {
    const std::wstring wide = ToWide(text);
    if (!SetWindowTextW(control, wide.c_str()))
        throw Exception(LastSystemErrorMessage());
}

void TForm::CopyToClipboard(std::u16string_view text) {
    // Qualified, since the bare name would find this member again instead of the free function.
    pendulix::CopyToClipboard(handle_, text);
}

void TForm::Click(HWND control) {
    // Sent, not posted: the parent has already handled the click when this returns.
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
}

bool TForm::TakesFocus(HWND control) const {
    return IsWindowVisible(control) && IsWindowEnabled(control) &&
           (GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP);
}

void TForm::FocusFromKeyboard(HWND control) {
    // Only a control that reports that it understands EM_SETSEL is sent it; 0 to -1 selects
    // everything.
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(control, EM_SETSEL, 0, -1);
    SetFocus(control);
}

void TForm::OnClick(HWND button, std::function<void()> handler) {
    clickHandlers_[button] = std::move(handler);
}

void TForm::OnChange(HWND field, std::function<void()> handler) {
    changeHandlers_[field] = std::move(handler);
}

void TForm::OnButtonKey(HWND button, std::function<bool(ButtonKey, KeyModifiers)> handler) {
    InstallButtonKeys(button, std::move(handler));
}

}  // namespace pendulix
