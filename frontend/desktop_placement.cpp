/*
 * Centres a window on the rectangle around all screens, once. PlaceAtDesktopCentreOnFirstShow
 * attaches an event filter that waits for the window's Show event, moves the window and then
 * removes itself.
 */
#include "desktop_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "exception_guard.h"

namespace pendulix {

QPoint DesktopCentre(const QRect& desktop, const QSize& window) {
    // C++ division truncates toward zero, which is the rounding wanted here.
    const int x = desktop.width() / 2 + desktop.left() - window.width() / 2;
    const int y = desktop.height() / 2 + desktop.top() - window.height() / 2;
    // A window larger than the desktop keeps its top-left corner on it: 800 against 1000 wide
    // gives 400 - 500 = -100, raised to 0.
    return {std::max(x, desktop.left()), std::max(y, desktop.top())};
}

QRect DesktopRect() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    return desktop;
}

namespace {

class FirstShowPlacement : public QObject {
  public:
    explicit FirstShowPlacement(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || watched != parent())
            return false;
        CallGuarded(watched, [&] {
            auto* window = static_cast<QWidget*>(watched);
            window->move(DesktopCentre(DesktopRect(), window->frameGeometry().size()));
        });
        // Deletion is deferred because the filter is still inside its own eventFilter; removing it
        // right away keeps a second Show from moving the window again.
        deleteLater();
        watched->removeEventFilter(this);
        return false;
    }
};

}  // namespace

void PlaceAtDesktopCentreOnFirstShow(QWidget* window) {
    // The window is the filter's parent and frees it even if it is never shown.
    new FirstShowPlacement(window);
}

}  // namespace pendulix
