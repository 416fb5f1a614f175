/*
 * Turns a freshly built form into its final window by applying the rules held in its dynamic
 * properties. ApplyFormDefinition depends on its order: design fonts first, then a reference
 * measurement, then self-sizing, and only then ScaleToDensity, which compares a new measurement
 * with that reference. The icon, button keys and first-show placement follow.
 */
#include "form_definition.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "density_scaling.h"
#include "desktop_placement.h"
#include "keyboard_rules.h"
#include "self_sizing.h"
#include "window_icon.h"

namespace pendulix {

namespace {

bool HasOwnFont(const QWidget* widget) {
    return widget->property("fontPixelHeight").isValid();
}

void SetFontPixelHeight(QWidget* widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// The title bar offers what the border icons ask for. A help button is shown only on a frame
// with neither minimize nor maximize button, so with biMinimize it has no effect.
void ApplyBorderIcons(QWidget* form) {
    const QStringList icons = form->property("borderIcons").toString().split(u',');
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.contains(u"biSystemMenu"))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.contains(u"biMinimize"))
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons.contains(u"biMaximize"))
        flags |= Qt::WindowMaximizeButtonHint;
    if (icons.contains(u"biHelp") && !(flags & Qt::WindowMinMaxButtonsHint))
        flags |= Qt::WindowContextHelpButtonHint;
    // setWindowFlags hides a window that is already visible, so the definition has to be applied
    // before the form is shown.
    form->setWindowFlags(flags);
}

// The form's font changes first, since m compares the text height it gives now with the one
// measured at the design density. At that density the two agree, m equals DesignTextHeight and no
// control is moved.
void ScaleToDensity(QWidget* form, int dpi, int measuredAtDesign) {
    if (dpi != DesignDpi)
        SetFontPixelHeight(form, ScaledWindowFontHeight(form->font().pixelSize(), dpi));
    const int m =
        CalibratedMeasure(DesignTextHeight, MeasuredTextHeight(form->font()), measuredAtDesign);
    if (m == DesignTextHeight)
        return;

    const QList<QWidget*> controls = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        QRect rect = ScaledControlRect(control->geometry(), m);
        // A field's height follows its font, not the ratio.
        if (qobject_cast<QLineEdit*>(control))
            rect.setHeight(control->height());
        control->setGeometry(rect);
    }
    // Controls without a fontPixelHeight inherit the form's font, which is already scaled; only
    // explicit fonts need converting.
    for (QWidget* control : controls) {
        if (HasOwnFont(control))
            SetFontPixelHeight(control, ScaledOwnFontHeight(control->font().pixelSize(), dpi, m));
    }
    form->resize(ScaledClientSize(form->size(), m));
}

void ApplyWindowIcon(QWidget* form) {
    const QString path = form->property("iconData").toString();
    if (path.isEmpty())
        return;
    const QResource resource(path);
    QByteArray ico;
    // fromRawData copies nothing, so this branch needs the bytes uncompressed in the resource. A
    // compressed resource, or a path that is no resource, goes through QFile, which also unpacks.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        // Read in place: only the directory and the chosen image are touched.
        ico = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                      resource.size());
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        ico = file.readAll();
    }
    const int smallIconSize = form->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, form);
    form->setWindowIcon(SmallWindowIcon(ico, smallIconSize));
}

}  // namespace

void ApplyFormDefinition(QWidget* form, int dpi) {
    ApplyBorderIcons(form);

    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (HasOwnFont(widget))
            SetFontPixelHeight(widget, widget->property("fontPixelHeight").toInt());
    }
    // Qt passes the form's font on to its child widgets, but a child keeps the pixel size set on
    // it above.
    SetFontPixelHeight(form, form->property("fontPixelHeight").toInt());

    // What the controls measure now, at the design density, is their reference from here on.
    const int measuredAtDesign = MeasuredTextHeight(form->font());
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control))
            MakeSelfSizing(control);
    }
    ScaleToDensity(form, dpi, measuredAtDesign);
    for (QLabel* label : form->findChildren<QLabel*>()) {
        // Scaling moved the labels' edges; their size is their caption's again.
        QEvent fontChange(QEvent::FontChange);
        // sendEvent delivers before it returns, so the event can live on the stack and each label
        // has reacted before the next step.
        QCoreApplication::sendEvent(label, &fontChange);
    }

    ApplyWindowIcon(form);
    for (QPushButton* button : form->findChildren<QPushButton*>())
        InstallButtonKeys(button);
    if (form->property("position").toString() == u"poDesktopCenter")
        PlaceAtDesktopCentreOnFirstShow(form);
}

int ScreenDpiFor(const QWidget* form) {
    const QScreen* screen = form->screen();
    // Without a screen the design density is assumed, which leaves the form's font unscaled.
    return screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : DesignDpi;
}

}  // namespace pendulix
