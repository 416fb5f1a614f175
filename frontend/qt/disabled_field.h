// An entry field that the user cannot enter, such as the result field: shown greyed but legible,
// and from the first character of its text.
#pragma once

class QLineEdit;

namespace pendulix {

// Draws `field`, while it is disabled, in the greyed style of the desktop the window was designed
// on, and shows its text from the first character whenever the text is set: the user can neither
// scroll nor select it, so a long number cut at the left would read as a smaller one.
void MakeDisabledFieldLegible(QLineEdit* field);

}  // namespace pendulix
