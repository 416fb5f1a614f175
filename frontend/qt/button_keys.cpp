/*
 * Turns Qt key presses on a push button into ButtonKey and KeyModifiers values and hands them to a
 * callback. InstallButtonKeys attaches an event filter to the button; the filter sees a key press
 * before the button does, and the callback's answer decides whether the button still gets it.
 */
#include "button_keys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <utility>

#include "application.h"

namespace pendulix {

namespace {

ButtonKey KeyOf(int key) {
    switch (key) {
        // The main Return key and the keypad's Enter count as one key.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ButtonKey::Enter;
        case Qt::Key_Space:
            return ButtonKey::Space;
        case Qt::Key_Left:
            return ButtonKey::Left;
        case Qt::Key_Up:
            return ButtonKey::Up;
        case Qt::Key_Right:
            return ButtonKey::Right;
        case Qt::Key_Down:
            return ButtonKey::Down;
        case Qt::Key_C:
            return ButtonKey::C;
        case Qt::Key_Insert:
            return ButtonKey::Insert;
        default:
            return ButtonKey::Other;
    }
}

// The button owns its filter as a child object, so the callback must stay callable for as long as
// the button lives.
class ButtonKeys : public QObject {
  public:
    ButtonKeys(QPushButton* button, std::function<bool(ButtonKey, KeyModifiers)> onKey)
        : QObject(button), onKey_(std::move(onKey)) {
        button->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Stays false if the callback throws, so the key then goes on to Qt.
        bool handled = false;
        TApplication::CallGuarded(watched,
                                  [&] { handled = onKey_(KeyOf(key->key()), ModifiersOf(key)); });
        return handled;
    }

  private:
    std::function<bool(ButtonKey, KeyModifiers)> onKey_;
};

}  // namespace

KeyModifiers ModifiersOf(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    return {.Shift = (modifiers & Qt::ShiftModifier) != 0,
            .Ctrl = (modifiers & Qt::ControlModifier) != 0,
            .Alt = (modifiers & Qt::AltModifier) != 0};
}

void InstallButtonKeys(QPushButton* button, std::function<bool(ButtonKey, KeyModifiers)> onKey) {
    new ButtonKeys(button, std::move(onKey));
}

}  // namespace pendulix
