#include "first_show_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "exception_guard.h"
#include "geometry_conversion.h"
#include "rules/desktop_placement.h"

namespace pendulix {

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
            window->move(ToQPoint(DesktopCentre(FromQRect(DesktopRect()),
                                                FromQSize(window->frameGeometry().size()))));
        });
        deleteLater();
        watched->removeEventFilter(this);
        return false;
    }
};

}  // namespace

void PlaceAtDesktopCentreOnFirstShow(QWidget* window) {
    new FirstShowPlacement(window);
}

}  // namespace pendulix
