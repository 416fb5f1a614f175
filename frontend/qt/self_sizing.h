// Labels that fit their caption and entry fields whose height follows their font, on Qt widgets.
#pragma once

#include <pendulix/rules/form_definition.h>

class QWidget;

namespace pendulix {

// Keeps `control`, a control of `kind` just placed by the window's layout, sized by the
// self-sizing rules whenever its font changes from now on. A caption this platform draws wider
// than its label is condensed by the few percent it needs rather than cut, from before it is
// first drawn on.
void MakeSelfSizing(QWidget* control, ControlKind kind);

}  // namespace pendulix
