/*
 * Gives a push button its Enter and arrow keys through an event filter. ButtonKeys sees each key
 * press before the button does, and HandleKey decides: true consumes the key, false leaves it to
 * Qt. Arrow keys go on to MoveFocusAlongTabOrder.
 */
#include "keyboard_rules.h"

#include <QKeyEvent>
#include <QPushButton>

#include "exception_guard.h"

namespace pendulix {

namespace {

bool TakesTabFocus(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The next (or previous) control of the same window in the focus chain that Tab would reach.
void MoveFocusAlongTabOrder(QWidget* from, bool forward) {
    QWidget* window = from->window();
    // The focus chain is a ring, so the walk wraps by itself and ends back at the starting widget;
    // if no other control qualifies, the focus stays put.
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // The window itself is a link in the chain and must not be chosen as a control.
        if (w != window && w->window() == window && TakesTabFocus(w)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

class ButtonKeys : public QObject {
  public:
    explicit ButtonKeys(QPushButton* button) : QObject(button) { button->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        // Stays false unless HandleKey returns, so that only a key press it has dealt with is
        // consumed.
        bool handled = false;
        CallGuarded(watched, [&] {
            handled = HandleKey(static_cast<QPushButton*>(watched), static_cast<QKeyEvent*>(event));
        });
        return handled;
    }

  private:
    static bool HandleKey(QPushButton* button, const QKeyEvent* key) {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0)
                    button->click();
                // Enter is consumed even when a modifier prevented the click; otherwise the key
                // would go on to the button and possibly its parents.
                return true;
            case Qt::Key_Left:
            case Qt::Key_Up:
            case Qt::Key_Right:
            case Qt::Key_Down:
                // With Alt held the arrows belong to the system, not to the focus.
                if (modifiers & Qt::AltModifier)
                    return true;
                MoveFocusAlongTabOrder(button,
                                       key->key() == Qt::Key_Right || key->key() == Qt::Key_Down);
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

void InstallButtonKeys(QPushButton* button) {
    // The button is the filter's parent and deletes it.
    new ButtonKeys(button);
}

}  // namespace pendulix
