#include "unit17.h"

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>
#include <pendulix/rules/form_definition.h>

#include "button_keys.h"
#include "clipboard.h"
#include "control_text.h"

namespace pendulix {

TForm17* Form17 = nullptr;

TForm17::TForm17(TApplication* owner)
    : TForm(owner, Form17Definition),
      Label1(FindControl("Label1")),
      Label2(FindControl("Label2")),
      Label3(FindControl("Label3")),
      Label4(FindControl("Label4")),
      Edit1(FindControl("Edit1")),
      Edit2(FindControl("Edit2")),
      Edit3(FindControl("Edit3")),
      Edit4(FindControl("Edit4")),
      Button1(FindControl("Button1")),
      // The result is named as its field is.
      announcement_(AccessibleNameOf("Edit4")) {
    SetOnClick(Button1, [this](HWND sender) { Button1Click(sender); });
    // An entry's change takes the result's description off the button.
    for (HWND entry : {Edit1, Edit2, Edit3})
        SetOnChange(entry, [this](HWND) {
            if (announcement_.EntryChanged())
                Describe(Button1, announcement_.Description());
        });
    // Ctrl+C on the button copies the result, which the user can neither focus nor select.
    SetOnCopy(Button1, [this] {
        if (const std::u16string result = ControlText(Edit4); !result.empty())
            CopyToClipboard(Handle(), result);
    });
}

void TForm17::Button1Click(HWND /*sender*/) {
    const std::u16string textA = ControlText(Edit1);
    const std::u16string textB = ControlText(Edit2);
    const std::u16string textC = ControlText(Edit3);
    const NumberSeparators separators = CurrentNumberSeparators();
    const std::u16string result = CalculateFourthProportional(textA, textB, textC, separators);
    SetControlText(Edit4, result);
    Describe(Button1, announcement_.Calculated(result));
}

}  // namespace pendulix
