#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace pendulix {

namespace {

// Asked for each class of an object's ancestry, most derived first: the window classes Qt knows
// (dialogs, message boxes, main windows) keep their own presentation.
QAccessibleInterface* TopLevelWidgetAsFrame(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

}  // namespace

void PresentTopLevelWindowsAsFrames() {
    QAccessible::installFactory(TopLevelWidgetAsFrame);
}

void Describe(QWidget* control, std::u16string_view description) {
    const QString text = QString::fromUtf16(description.data(), description.size());
    if (control->accessibleDescription() != text) {
        control->setAccessibleDescription(text);
        return;
    }
    QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace pendulix
