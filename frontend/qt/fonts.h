// Fonts as the form definition describes them, what Qt measures of them for the layout, and the
// density of the screen a form appears on.
#pragma once

#include <QFont>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/window_layout.h>

namespace pendulix {

// A Qt font by family and character height in pixels, regular or bold.
QFont ToQFont(const FontDefinition& font);

// The family, character height in pixels and weight of a Qt font, as the form describes fonts.
FontDefinition FromQFont(const QFont& font);

// The measures the layout asks for, taken by Qt's font engine: a text's extent on one line, whose
// height is the font's line height.
class ScreenTextMeasures : public TextMeasures {
  public:
    Size TextExtent(const FontDefinition& font, std::u16string_view text) const override;
};

// The logical pixels per inch, vertically, of the screen a new window appears on.
int ScreenDpi();

}  // namespace pendulix
