#include "unit17.h"

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>

#include "application.h"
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
      Button1(nullptr) {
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
    QObject::connect(Button1, &QPushButton::clicked, this, [this] {
        TApplication::CallGuarded(Button1, [this] { Button1Click(Button1); });
    });
}

void TForm17::Button1Click(QObject* /*sender*/) {
    const std::u16string textA = Edit1->text().toStdU16String();
    const std::u16string textB = Edit2->text().toStdU16String();
    const std::u16string textC = Edit3->text().toStdU16String();
    const NumberSeparators separators = CurrentNumberSeparators();
    const std::u16string result = CalculateFourthProportional(textA, textB, textC, separators);
    Edit4->setText(QString::fromStdU16String(result));
}

}  // namespace pendulix
