// The main window on the offscreen platform, built anew for every test function. The expected
// results are written with '.' and ','; those are made the marks in force on purpose, through the
// application's own settings-change path.
#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTest>
#include <memory>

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

  private slots:
    void initTestCase() {
        qputenv("LC_ALL", "C");
        pendulix::Application->SettingsChanged();
        QVERIFY(pendulix::CurrentNumberSeparators() == pendulix::DefaultNumberSeparators);
    }
    void init() { form = std::make_unique<pendulix::TForm17>(nullptr); }
    void cleanup() {
        form.reset();
        pendulix::Application->OnException = nullptr;
    }
};
