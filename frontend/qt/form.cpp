#include "form.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <climits>
#include <cstddef>
#include <span>

#include <pendulix/rules/form_window.h>
#include <pendulix/rules/keyboard_rules.h>

#include "accessibility.h"
#include "button_keys.h"
#include "colours.h"
#include "first_show_placement.h"
#include "geometry_conversion.h"
#include "no_maximize.h"
#include "self_sizing.h"
#include "text_conversion.h"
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

QColor ToQColor(Rgb colour) {
    return {colour.Red, colour.Green, colour.Blue};
}

// A field that the user cannot enter shows its text from the first character whenever the text
// is set: the user can neither scroll nor select it, so a long number cut at the left would read
// as a smaller one.
void ShowFromFirstCharacterWhileDisabled(QLineEdit* field) {
    // Setting a text puts the cursor after it, and the field scrolls to keep the cursor in view.
    QObject::connect(field, &QLineEdit::textChanged, field, [field] {
        if (!field->isEnabled())
            field->setCursorPosition(0);
    });
}

// A widget of `made`'s kind as a Win32 control of that kind behaves: captions shown as typed,
// fields without a length limit of their own, and no default button.
QWidget* NewWidget(const NewControl& made, QWidget* form) {
    switch (made.Kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(ToQString(made.Text), form);
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case ControlKind::Edit: {
            auto* field = new QLineEdit(ToQString(made.Text), form);
            field->setMaxLength(INT_MAX);
            ShowFromFirstCharacterWhileDisabled(field);
            return field;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(ToQString(made.Text), form);
            button->setAutoDefault(false);
            return button;
        }
    }
    return new QWidget(form);
}

}  // namespace

TForm::TForm(const FormDefinition& definition, int dpi)
    : QWidget(nullptr), definition_(definition) {
    setObjectName(QString::fromStdString(definition.Name));
    setWindowTitle(ToQString(definition.Caption));
    ApplyBorderIcons(this, definition.BorderIcons);
    iconFile_ = IconFileResource(definition.IconFile);
    const ContrastRequest request = RequestedContrast();
    BuildFormWindow(*this, definition, dpi, ScreenTextMeasures(),
                    std::as_bytes(std::span(iconFile_.constData(), std::size_t(iconFile_.size()))),
                    request, SystemColoursFor(request));
    iconFile_.clear();
    PrepareAnnouncements(this);
    QObject::connect(&ContrastSetting::Instance(), &ContrastSetting::RequestChanged, this,
                     [this](int request) { ColourFor(static_cast<ContrastRequest>(request)); });
}

QWidget* TForm::ControlNamed(std::string_view name) const {
    // Only direct children are searched, so a widget of the same name inside a control is not
    // mistaken for it.
    return findChild<QWidget*>(QString::fromLatin1(name.data(), qsizetype(name.size())),
                               Qt::FindDirectChildrenOnly);
}

// Qt walks Tab along the order the widgets were made in, which the form's walk makes the tab
// order, once the form has seen the key (eventFilter); a label names the field it is the buddy of.
QWidget* TForm::CreateControl(const NewControl& made, QWidget* label) {
    QWidget* control = NewWidget(made, this);
    control->installEventFilter(this);
    control->setObjectName(QString::fromLatin1(made.Name.data(), qsizetype(made.Name.size())));
    if (!made.TabStop)
        control->setFocusPolicy(made.Kind == ControlKind::Label ? Qt::NoFocus : Qt::ClickFocus);
    control->setEnabled(made.Enabled);
    control->setAccessibleName(ToQString(made.AccessibleName));
    if (auto* naming = qobject_cast<QLabel*>(label))
        naming->setBuddy(control);
    return control;
}

void TForm::SetWindowFont(const FontDefinition& font) {
    setFont(ToQFont(font));
}

void TForm::PlaceControl(QWidget* control, const ControlDefinition& definition,
                         const ControlLayout& placed) {
    control->setFont(ToQFont(placed.Font));
    control->setGeometry(ToQRect(placed.Bounds));
    if (definition.Kind != ControlKind::Button)
        MakeSelfSizing(control, definition.Kind);
}

void TForm::SetClientSize(Size size) {
    resize(ToQSize(size));
}

void TForm::SetWindowColour(Rgb colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    setPalette(palette);
}

// The colours hold in every state the control is drawn in: a disabled field's are its disabled
// look.
void TForm::SetControlColours(QWidget* control, ControlColours colours) {
    QPalette palette = control->palette();
    const QColor text = ToQColor(colours.Text), background = ToQColor(colours.Background);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Button, background);
    }
    control->setPalette(palette);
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

void TForm::FocusOnFirstShow(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
}

bool TForm::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Qt reports Shift+Tab as the back-tab key.
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    return ActionOfTabKey(ModifiersOf(key)) == TabKeyAction::Nothing;
}

void TForm::ColourFor(ContrastRequest request) {
    ColourFormWindow(*this, definition_, request, SystemColoursFor(request));
}

}  // namespace pendulix
