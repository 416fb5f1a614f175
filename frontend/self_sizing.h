// Labels that fit their caption and entry fields whose height follows their font.
#pragma once

#include <QFont>

class QWidget;

namespace pendulix {

// Lets `control` (a QLabel or a QLineEdit) size itself from its font now and whenever its font
// changes. Its current size and font are taken as the design: the platform's measures are read
// relative to the same measures of that font (see CalibratedMeasure).
//   label: width and height = the extent of the caption on one line; its left edge stays
//   field: height = line height of its font + 8; its width stays
void MakeSelfSizing(QWidget* control);

// The measures the rules use, as this platform's font engine gives them.
int MeasuredTextHeight(const QFont& font);  // height of the text "0"
int MeasuredLineHeight(const QFont& font);

}  // namespace pendulix
