// What a form definition holds beyond Qt's own widget properties, and the rules that turn it into
// the window: frame, pixel fonts, scaling to the screen density, self-sizing controls, the
// keyboard, the window icon and the placement at the first show.
//
// The definition's own properties (dynamic properties of the form and its controls):
//   fontPixelHeight  character height in pixels of the widget's font at the design density
//   borderIcons      "biSystemMenu", "biMinimize", "biMaximize", "biHelp", comma-separated
//   position         "poDesktopCenter" centres the window on the desktop at its first show
//   iconData         resource path of the window's ICO file
#pragma once

class QWidget;

namespace pendulix {

// Applies the definition's rules to a form that its generated setup code has just built, for a
// screen of `dpi` logical pixels per inch.
void ApplyFormDefinition(QWidget* form, int dpi);

// The logical pixels per inch of the screen the form will appear on.
int ScreenDpiFor(const QWidget* form);

}  // namespace pendulix
