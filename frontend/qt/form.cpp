#include "form.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QResource>
#include <QStyle>
#include <QWidget>

#include <pendulix/rules/window_layout.h>

#include "disabled_field.h"
#include "first_show_placement.h"
#include "fonts.h"
#include "geometry_conversion.h"
#include "no_maximize.h"
#include "self_sizing.h"
#include "window_icon.h"

namespace pendulix {

namespace {

// The title bar offers what the border icons ask for. A help button is shown only on a frame
// with neither minimize nor maximize button, so with a minimize button it has no effect.
void ApplyBorderIcons(QWidget* form, unsigned borderIcons) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons & BorderIconSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons & BorderIconMinimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons & BorderIconMaximize)
        flags |= Qt::WindowMaximizeButtonHint;
    if ((borderIcons & BorderIconHelp) && !(flags & Qt::WindowMinMaxButtonsHint))
        flags |= Qt::WindowContextHelpButtonHint;
    form->setWindowFlags(flags);
    if (!(borderIcons & BorderIconMaximize))
        KeepUnmaximized(form);
}

void ApplyWindowIcon(QWidget* form, const std::string& iconFile) {
    if (iconFile.empty())
        return;
    const QString path = QStringLiteral(":/icons/") + QString::fromStdString(iconFile);
    const QResource resource(path);
    QByteArray ico;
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

void ApplyFormDefinition(QWidget* form, const FormDefinition& definition, int dpi) {
    ApplyBorderIcons(form, definition.BorderIcons);

    const WindowLayout layout = LayOutWindow(definition, dpi, QtTextMeasures());
    form->setFont(ToQFont(layout.Font));
    for (const ControlLayout& placed : layout.Controls) {
        auto* control = form->findChild<QWidget*>(QString::fromStdString(placed.Name),
                                                  Qt::FindDirectChildrenOnly);
        if (control == nullptr)
            continue;
        control->setFont(ToQFont(placed.Font));
        control->setGeometry(ToQRect(placed.Bounds));
        if (qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control))
            MakeSelfSizing(control);
        if (auto* field = qobject_cast<QLineEdit*>(control); field && !field->isEnabled())
            MakeDisabledFieldLegible(field);
    }
    form->resize(ToQSize(layout.ClientSize));

    ApplyWindowIcon(form, definition.IconFile);
    if (definition.CentredOnDesktop)
        PlaceAtDesktopCentreOnFirstShow(form);
}

}  // namespace pendulix
