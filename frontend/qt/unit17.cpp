/*
 * Builds the main window from its form definition, copies the behaviour's controls into typed
 * fields and forwards the button's click to that behaviour.
 */
#include "unit17.h"

#include "accessibility.h"
#include "ui_Unit17.h"

namespace pendulix {

TForm17* Form17 = nullptr;

// The owner frees the form.
TForm17::TForm17(TApplication* /*owner*/)
    : TForm(Form17Definition, [](QWidget* form) { Ui::TForm17().setupUi(form); }), binding_(*this) {
    // binding_ is declared before behaviour_, so it is still alive when the behaviour built on it
    // is destroyed.
    TForm17Behaviour<FormBinding>& form = behaviour_.emplace(binding_);
    Label1 = As<QLabel>(form.Label1);
    Label2 = As<QLabel>(form.Label2);
    Label3 = As<QLabel>(form.Label3);
    Label4 = As<QLabel>(form.Label4);
    Edit1 = As<QLineEdit>(form.Edit1);
    Edit2 = As<QLineEdit>(form.Edit2);
    Edit3 = As<QLineEdit>(form.Edit3);
    Edit4 = As<QLineEdit>(form.Edit4);
    Button1 = As<QPushButton>(form.Button1);
    PrepareAnnouncements(this);
}

void TForm17::Button1Click(QObject* /*sender*/) {
    behaviour_->Button1Click();
}

}  // namespace pendulix
