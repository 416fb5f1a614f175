// What a screen reader learns of the window beyond what Qt's widgets tell it themselves.
#pragma once

class QWidget;

namespace pendulix {

// From now on every top-level window built on a plain QWidget is presented as a frame named by its
// title, so that its title is announced when it is activated: Qt presents such a window as a
// filler, which screen readers do not take for a window. Before Qt 6.8, a line edit also reports
// its text as one run of attributes: Qt reports an empty run at each offset, and a screen reader
// that reads the text run by run loses its last character. Call it once the application object
// exists, so that these presentations come before Qt's own.
void PresentTopLevelWindowsAsFrames();

// Readies `form` for TForm::Announce: before Qt 6.8 an announcement needs an object of its own in
// the window, created here, hidden and without size.
void PrepareAnnouncements(QWidget* form);

// Defined here too, as what a form tells screen readers:
//   TForm::Describe gives a control the accessible description, or none for an empty one,
//   without announcing the change: a screen reader reads it when the focus comes to the control,
//   while the news itself reaches the user through Announce, so that it is heard once.
//   TForm::Announce has screen readers speak a text now, once, however often the same text is
//   announced, while the focus stays on the control. An empty text takes back what the form would
//   still present and speaks nothing.

}  // namespace pendulix
