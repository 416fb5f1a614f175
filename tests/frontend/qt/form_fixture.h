// The main window on the offscreen platform, built anew for every test function. The expected
// results are the engine's with the marks in force, whatever the locale the tests run in.
#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTest>
#include <memory>

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>

#include "application.h"
#include "unit17.h"

class FormFixture : public QObject {
    Q_OBJECT

  protected:
    std::unique_ptr<pendulix::TForm17> form;

    void ShowForm() {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void Fill(const QString& a, const QString& b, const QString& c) {
        form->Edit1->setText(a);
        form->Edit2->setText(b);
        form->Edit3->setText(c);
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    // B × C ÷ A as the window shows it, with the marks in force.
    static QString Result(const char16_t* a, const char16_t* b, const char16_t* c) {
        return QString::fromStdU16String(
            pendulix::CalculateFourthProportional(a, b, c, pendulix::CurrentNumberSeparators()));
    }

  private slots:
    void init() { form = std::make_unique<pendulix::TForm17>(nullptr); }
    void cleanup() {
        form.reset();
        pendulix::Application->OnException = nullptr;
    }
};
