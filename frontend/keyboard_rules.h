// The keys of the push button beyond Qt's own (Space clicks, Tab and Shift+Tab move on).
#pragma once

class QPushButton;

namespace pendulix {

// While `button` has the focus: Enter with no Shift, Ctrl or Alt clicks it, Enter with any of
// them does nothing; Left and Up move the focus to the previous control in tab order, Right and
// Down to the next, wrapping, unless Alt is held.
void InstallButtonKeys(QPushButton* button);

}  // namespace pendulix
