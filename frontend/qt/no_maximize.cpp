#include "no_maximize.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include "application.h"
#include "x11_window_manager.h"

namespace pendulix {

namespace {

class Unmaximizer : public QObject {
  public:
    explicit Unmaximizer(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || event->type() != QEvent::WindowStateChange)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window->windowState() & Qt::WindowMaximized) {
            // Restored once the state change is done with, not from inside it.
            QMetaObject::invokeMethod(
                this,
                [window] {
                    TApplication::CallGuarded(window, [window] {
                        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
                    });
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void KeepUnmaximized(QWidget* window) {
    new Unmaximizer(window);
    // Qt reports a window maximized only in both directions; a manager may maximize one.
    UndoMaximizeByWindowManager(window);
}

}  // namespace pendulix
