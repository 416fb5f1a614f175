// Answers every modal box that the code under test shows, as soon as it is shown, and writes down
// how many there were and what the last one showed: no test ever waits on a modal loop, and
// thousands of boxes in a row leave the memory as it was.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

struct ShownBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
    const QWidget* owner = nullptr;  // the window it is shown over
};

class BoxWatcher : public QObject {
  public:
    BoxWatcher() { qApp->installEventFilter(this); }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }

    int Count() const { return count_; }
    // What the last box showed; all empty while none has been shown.
    const ShownBox& Last() const { return last_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || dialog == nullptr || !dialog->isModal())
            return false;
        ++count_;
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box == nullptr) {
            last_ = {QStringLiteral("<not a message box>"), {}, {}, {}, {}, {}};
            QTimer::singleShot(0, dialog, &QDialog::reject);
            return false;
        }
        const QWidget* owner = box->parentWidget();
        last_ = {box->text(), box->windowTitle(), box->icon(), {}, box->windowModality(), owner};
        for (QAbstractButton* button : box->buttons())
            last_.buttons << button->text();
        // Pressed once the box runs its modal loop, as a user would press it.
        QTimer::singleShot(0, box, [box] {
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        return false;
    }

  private:
    int count_ = 0;
    ShownBox last_;
};
