#include "unit17.h"

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>

#include "accessibility.h"
#include "application.h"
#include "button_keys.h"
#include "clipboard.h"
#include "fonts.h"
#include "form.h"
#include "form_binding.h"
#include "ui_Unit17.h"

namespace pendulix {

TForm17* Form17 = nullptr;

// The owner frees the form; as a top-level window it has no parent widget.
TForm17::TForm17(TApplication* /*owner*/)
    : QWidget(nullptr),
      Label1(nullptr),
      Label2(nullptr),
      Label3(nullptr),
      Label4(nullptr),
      Edit1(nullptr),
      Edit2(nullptr),
      Edit3(nullptr),
      Edit4(nullptr),
      Button1(nullptr),
      announcement_(u"") {
    Ui::TForm17().setupUi(this);
    BindControl(this, "Label1", Label1);
    BindControl(this, "Label2", Label2);
    BindControl(this, "Label3", Label3);
    BindControl(this, "Label4", Label4);
    BindControl(this, "Edit1", Edit1);
    BindControl(this, "Edit2", Edit2);
    BindControl(this, "Edit3", Edit3);
    BindControl(this, "Edit4", Edit4);
    BindControl(this, "Button1", Button1);
    ApplyFormDefinition(this, Form17Definition, ScreenDpiFor(this));
    // Each control is the context of its own connections: Qt presents a control connected to
    // another object to screen readers as that object's controller, which the form is not.
    QObject::connect(Button1, &QPushButton::clicked, Button1, [this] {
        TApplication::CallGuarded(Button1, [this] { Button1Click(Button1); });
    });

    // The result is named as its field is; an entry's change takes its description off the button,
    // and what would still be presented of it.
    announcement_ = ResultAnnouncement(Edit4->accessibleName().toStdU16String());
    PrepareAnnouncements(this);
    for (QLineEdit* entry : {Edit1, Edit2, Edit3})
        QObject::connect(entry, &QLineEdit::textChanged, entry, [this, entry] {
            TApplication::CallGuarded(entry, [this] {
                if (announcement_.EntryChanged()) {
                    Describe(Button1, announcement_.Description());
                    Announce(Button1, announcement_.Description());
                }
            });
        });
    // Ctrl+C on the button copies the result, which the user can neither focus nor select.
    SetOnCopy(Button1, [this] {
        if (!Edit4->text().isEmpty())
            CopyToClipboard(Edit4->text().toStdU16String());
    });
}

void TForm17::Button1Click(QObject* /*sender*/) {
    const std::u16string textA = Edit1->text().toStdU16String();
    const std::u16string textB = Edit2->text().toStdU16String();
    const std::u16string textC = Edit3->text().toStdU16String();
    const NumberSeparators separators = CurrentNumberSeparators();
    const std::u16string result = CalculateFourthProportional(textA, textB, textC, separators);
    Edit4->setText(QString::fromStdU16String(result));
    Describe(Button1, announcement_.Calculated(result));
    Announce(Button1, announcement_.Description());
}

}  // namespace pendulix
