// What a screen reader learns of the window beyond what Qt's widgets tell it themselves.
#pragma once

#include <string_view>

class QWidget;

namespace pendulix {

// From now on every top-level window built on a plain QWidget is presented as a frame named by its
// title, so that its title is announced when it is activated: Qt presents such a window as a
// filler, which screen readers do not take for a window.
void PresentTopLevelWindowsAsFrames();

// Gives `control` the accessible description `description`, or none for an empty one, and tells
// assistive technology that it changed, even when the text is the one the control had: a screen
// reader presents such a change on the focused control.
void Describe(QWidget* control, std::u16string_view description);

}  // namespace pendulix
