/*
 * Builds a hidden top-level window in a fixed order: the setup code creates the controls, the
 * title bar is set, and the icon file is loaded. BuildFormWindow then gets the form itself, whose
 * methods apply the fonts, bounds, size, icon and placement. The icon bytes are a member because
 * they are needed in both the constructor and SetWindowIcon.
 */
#include "form.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <cstddef>
#include <span>

#include "disabled_field.h"
#include "first_show_placement.h"
#include "geometry_conversion.h"
#include "no_maximize.h"
#include "self_sizing.h"
#include "window_icon.h"

namespace pendulix {

namespace {

// The title bar offers what the border icons ask for. A help button is shown only on a frame
// with neither minimize nor maximize button, so with a minimize button it has no effect.
void ApplyBorderIcons(QWidget* form, unsigned borderIcons) {
    // CustomizeWindowHint turns off Qt's default title-bar buttons, so only those added below are
    // asked for.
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

}  // namespace

TForm::TForm(const FormDefinition& definition, const std::function<void(QWidget*)>& setUpUi,
             int dpi)
    : QWidget(nullptr) {
    // Must come first: controls are looked up by name among the form's children, and none exist
    // before this.
    setUpUi(this);
    ApplyBorderIcons(this, definition.BorderIcons);
    iconFile_ = IconFileResource(definition.IconFile);
    // The span refers to iconFile_'s own bytes without copying them, so the array must stay
    // unchanged until this call returns.
    BuildFormWindow(*this, definition, dpi, QtTextMeasures(),
                    std::as_bytes(std::span(iconFile_.constData(), std::size_t(iconFile_.size()))));
    iconFile_.clear();
}

QWidget* TForm::ControlNamed(std::string_view name) const {
    // Only direct children are searched, so a widget of the same name inside a control is not
    // mistaken for it.
    return findChild<QWidget*>(QString::fromLatin1(name.data(), qsizetype(name.size())),
                               Qt::FindDirectChildrenOnly);
}

void TForm::SetWindowFont(const FontDefinition& font) {
    setFont(ToQFont(font));
}

void TForm::PlaceControl(QWidget* control, const ControlDefinition& /*definition*/,
                         const ControlLayout& placed) {
    control->setFont(ToQFont(placed.Font));
    control->setGeometry(ToQRect(placed.Bounds));
    if (qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control))
        MakeSelfSizing(control);
    // Decided once, from the enabled state at this moment; a field disabled later does not get
    // this treatment.
    if (auto* field = qobject_cast<QLineEdit*>(control); field && !field->isEnabled())
        MakeDisabledFieldLegible(field);
}

void TForm::SetClientSize(Size size) {
    resize(ToQSize(size));
}

int TForm::SmallIconSize() const {
    return style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
}

void TForm::SetWindowIcon(const SmallIconImage& image) {
    // A null icon is not set, which leaves the window with the application's icon.
    if (const QIcon icon = CreateWindowIcon(iconFile_, image); !icon.isNull())
        setWindowIcon(icon);
}

void TForm::CentreOnFirstShow() {
    PlaceAtDesktopCentreOnFirstShow(this);
}

}  // namespace pendulix
