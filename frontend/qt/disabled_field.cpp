#include "disabled_field.h"

#include <QLineEdit>
#include <QPalette>

namespace pendulix {

namespace {

// That desktop's grey-text colour on its button face: a contrast of 4.5:1, where Qt's own
// disabled text, pale grey on its window colour, gives about 1.6:1.
constexpr QColor DisabledFieldText(0x6D, 0x6D, 0x6D);
constexpr QColor DisabledFieldBackground(0xF0, 0xF0, 0xF0);

}  // namespace

void MakeDisabledFieldLegible(QLineEdit* field) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, DisabledFieldText);
    palette.setColor(QPalette::Disabled, QPalette::Base, DisabledFieldBackground);
    field->setPalette(palette);
    // Setting a text puts the cursor after it, and the field scrolls to keep the cursor in view.
    QObject::connect(field, &QLineEdit::textChanged, field, [field] {
        if (!field->isEnabled())
            field->setCursorPosition(0);
    });
}

}  // namespace pendulix
