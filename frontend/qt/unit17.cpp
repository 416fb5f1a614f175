#include "unit17.h"

#include "accessibility.h"
#include "application.h"
#include "button_keys.h"
#include "ui_Unit17.h"

namespace pendulix {

TForm17* Form17 = nullptr;

// The owner frees the form.
TForm17::TForm17(TApplication* /*owner*/)
    : TForm(Form17Definition, [](QWidget* form) { Ui::TForm17().setupUi(form); }), binding_(*this) {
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

    // Each control is the context of its own connections: Qt presents a control connected to
    // another object to screen readers as that object's controller, which the form is not.
    QObject::connect(Button1, &QPushButton::clicked, Button1, [this] {
        TApplication::CallGuarded(Button1, [this] { Button1Click(Button1); });
    });
    for (QLineEdit* entry : {Edit1, Edit2, Edit3})
        QObject::connect(entry, &QLineEdit::textChanged, entry, [this, entry] {
            TApplication::CallGuarded(entry, [this] { behaviour_->EntryChanged(); });
        });
    InstallButtonKeys(Button1, [this](ButtonKey key, KeyModifiers modifiers) {
        return behaviour_->KeyOnButton1(key, modifiers);
    });
}

void TForm17::Button1Click(QObject* /*sender*/) {
    behaviour_->Button1Click();
}

}  // namespace pendulix
