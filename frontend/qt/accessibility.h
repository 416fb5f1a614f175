// What a screen reader learns of the window beyond what Qt's widgets tell it themselves.
#pragma once

#include <string_view>

class QWidget;

namespace pendulix {

// From now on every top-level window built on a plain QWidget is presented as a frame named by its
// title, so that its title is announced when it is activated: Qt presents such a window as a
// filler, which screen readers do not take for a window. Before Qt 6.8, a line edit also reports
// its text as one run of attributes: Qt reports an empty run at each offset, and a screen reader
// that reads the text run by run loses its last character. Call it once the application object
// exists, so that these presentations come before Qt's own.
void PresentTopLevelWindowsAsFrames();

// Gives `control` the accessible description `description`, or none for an empty one, without
// announcing the change: a screen reader reads it when the focus comes to the control, while the
// news itself reaches the user through Announce, so that it is heard once.
void Describe(QWidget* control, std::u16string_view description);

// Readies `form` for Announce: before Qt 6.8 an announcement needs an object of its own in the
// window, created here, hidden and without size.
void PrepareAnnouncements(QWidget* form);

// Has screen readers speak `text` now, once, however often the same text is announced, while the
// focus stays on `control`, a control of a form readied by PrepareAnnouncements. An empty text
// takes back what the form would still present and speaks nothing.
void Announce(QWidget* control, std::u16string_view text);

}  // namespace pendulix
