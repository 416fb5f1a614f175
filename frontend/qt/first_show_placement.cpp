#include "first_show_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <pendulix/rules/desktop_placement.h>

#include "application.h"
#include "geometry_conversion.h"
#include "x11_window_manager.h"

namespace pendulix {

namespace {

// The rectangle spanning all screens.
QRect DesktopRect() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    return desktop;
}

// The frame as Qt knows it; before the first show only some platforms know it.
QMargins KnownFrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry(), client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

class FirstShowPlacement : public QObject {
  public:
    explicit FirstShowPlacement(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || watched != parent())
            return false;
        TApplication::CallGuarded(watched,
                                  [&] { PlaceAtDesktopCentre(static_cast<QWidget*>(watched)); });
        deleteLater();
        watched->removeEventFilter(this);
        return false;
    }
};

}  // namespace

// The outer size, frame and title bar included, is centred; an X11 window manager is asked what
// frame it will draw, since Qt learns that only once the window is shown.
void PlaceAtDesktopCentre(QWidget* window) {
    std::optional<QMargins> frame = FrameExtentsBeforeFirstShow(window);
    if (!frame)
        frame = KnownFrameMargins(window);
    const QPoint corner = ToQPoint(
        DesktopCentre(FromQRect(DesktopRect()), FromQSize(window->size().grownBy(*frame))));
    // Placed by its client area, which is what a window's geometry means on every platform,
    // whether or not Qt knows the frame yet.
    window->setGeometry(QRect(corner + QPoint(frame->left(), frame->top()), window->size()));
}

void PlaceAtDesktopCentreOnFirstShow(QWidget* window) {
    new FirstShowPlacement(window);
}

}  // namespace pendulix
