#include "button_keys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <utility>
#include <vector>

#include <pendulix/exceptions.h>
#include <pendulix/rules/keyboard_rules.h>

#include "application.h"

namespace pendulix {

namespace {

bool TakesTabFocus(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The window's controls in tab order, starting at `from`.
std::vector<QWidget*> TabOrderFrom(QWidget* from) {
    std::vector<QWidget*> order{from};
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain()) {
        if (w != from->window() && w->window() == from->window())
            order.push_back(w);
    }
    return order;
}

void MoveFocusAlongTabOrder(QWidget* from, bool forward) {
    QWidget* next = NextInTabOrder(TabOrderFrom(from), from, forward, TakesTabFocus);
    if (next != from)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

ButtonKey KeyOf(int key) {
    switch (key) {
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

class ButtonKeys : public QObject {
  public:
    explicit ButtonKeys(QPushButton* button) : QObject(button) { button->installEventFilter(this); }

    std::function<void()> OnCopy;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        bool handled = false;
        TApplication::CallGuarded(watched, [&] {
            handled = HandleKey(static_cast<QPushButton*>(watched), static_cast<QKeyEvent*>(event));
        });
        return handled;
    }

  private:
    static ButtonKeyAction ActionOf(const QKeyEvent* key) {
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        const KeyModifiers held{.Shift = (modifiers & Qt::ShiftModifier) != 0,
                                .Ctrl = (modifiers & Qt::ControlModifier) != 0,
                                .Alt = (modifiers & Qt::AltModifier) != 0};
        return ActionOfKeyOnButton(KeyOf(key->key()), held);
    }

    bool HandleKey(QPushButton* button, const QKeyEvent* key) const {
        switch (ActionOf(key)) {
            case ButtonKeyAction::Click:
                button->click();
                return true;
            case ButtonKeyAction::FocusPrevious:
                MoveFocusAlongTabOrder(button, false);
                return true;
            case ButtonKeyAction::FocusNext:
                MoveFocusAlongTabOrder(button, true);
                return true;
            case ButtonKeyAction::Swallow:
                return true;
            case ButtonKeyAction::CopyResult:
                if (!OnCopy)
                    return false;
                OnCopy();
                return true;
            case ButtonKeyAction::PassOn:
                break;
        }
        return false;
    }
};

}  // namespace

void InstallButtonKeys(QPushButton* button) {
    new ButtonKeys(button);
}

void SetOnCopy(QPushButton* button, std::function<void()> copy) {
    for (QObject* child : button->children()) {
        if (auto* keys = dynamic_cast<ButtonKeys*>(child)) {
            keys->OnCopy = std::move(copy);
            return;
        }
    }
    throw Exception(u"The keys of button " + button->objectName().toStdU16String() +
                    u" are not installed");
}

}  // namespace pendulix
