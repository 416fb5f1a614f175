// Watches for the modal boxes that the code under test shows, writes down what each one showed,
// and presses its OK button, so that no test ever waits on a modal loop.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <vector>

struct ShownBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
};

class BoxWatcher : public QObject {
  public:
    BoxWatcher() {
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(10);
    }

    const std::vector<ShownBox>& Boxes() const { return boxes_; }

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == handled_)
            return;
        handled_ = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ShownBox shown{box->text(), box->windowTitle(), box->icon(), {}, box->windowModality()};
            for (QAbstractButton* button : box->buttons())
                shown.buttons << button->text();
            boxes_.push_back(shown);
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
                return;
            }
        } else {
            boxes_.push_back({QStringLiteral("<not a message box>"), {}, {}, {}, {}});
        }
        modal->close();
    }

    QTimer timer_;
    QPointer<QWidget> handled_;
    std::vector<ShownBox> boxes_;
};
