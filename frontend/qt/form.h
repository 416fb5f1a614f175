// Turning the window's definition into the Qt window: frame, fonts, the layout for the screen's
// density, self-sizing controls, the window icon and the placement at the first show. The widgets
// themselves come from the form file through Qt's generated setup code.
#pragma once

#include <pendulix/rules/form_definition.h>

class QWidget;

namespace pendulix {

// Applies `definition` to a form that its generated setup code has just built, for a screen of
// `dpi` logical pixels per inch. Controls are found by their names.
void ApplyFormDefinition(QWidget* form, const FormDefinition& definition, int dpi);

}  // namespace pendulix
