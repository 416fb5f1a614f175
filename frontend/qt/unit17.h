// The main window: three entry fields for A, B and C, the result field X and the button; what it
// does is the form's behaviour of the window rules, over the form's bindings to Qt's widgets.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <pendulix/rules/form17.h>

#include "form.h"

namespace pendulix {

class TApplication;

class TForm17 : public TForm {
    // First, so that it exists when the controls' fields are bound from it.
    TForm17Behaviour<TForm> behaviour_;

  public:
    // Builds the window from its form definition, binds the controls and the button's click
    // handler by the names the form gives them. Throws when the definition lacks one of them.
    explicit TForm17(TApplication* owner);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QPushButton* Button1;

    // Writes B × C ÷ A into Edit4, describes it on Button1 and announces it to screen readers. A
    // failure leaves as an exception and Edit4 unchanged.
    void Button1Click(QWidget* sender);

    // The handlers the form binds by name.
    static constexpr NamedHandler<TForm17, QWidget*> Handlers[] = {
        {"Button1Click", &TForm17::Button1Click}};
};

// The main window, once the application has created it.
extern TForm17* Form17;

}  // namespace pendulix
