// Turning the window's definition into the Qt window: frame, fonts, the layout for the screen's
// density, self-sizing controls, the keyboard, the window icon and the placement at the first
// show. The widgets themselves come from the form file through Qt's generated setup code.
#pragma once

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/window_layout.h>

class QFont;
class QWidget;

namespace pendulix {

// What this platform's font engine measures.
class QtTextMeasures : public TextMeasures {
  public:
    Size TextExtent(const FontDefinition& font, std::u16string_view text) const override;
};

// A Qt font as the definition describes it.
QFont ToQFont(const FontDefinition& font);

// Applies `definition` to a form that its generated setup code has just built, for a screen of
// `dpi` logical pixels per inch. Controls are found by their names.
void ApplyFormDefinition(QWidget* form, const FormDefinition& definition, int dpi);

// The logical pixels per inch of the screen the form will appear on.
int ScreenDpiFor(const QWidget* form);

}  // namespace pendulix
