// The form laid out for a finger and a small screen, and which screens get it rather than the
// designed window: the same controls, names and tab order, stacked in one column that a phone
// shows without zooming.
//
// Sizes here are CSS pixels: a 96th of an inch at a zoom of 100 %, which a phone draws at the size
// the eye reads whatever its density (the design's pixels are the screen's own).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/keyboard_rules.h>

namespace pendulix {

// A fingertip's target: every control is at least this high, with room to spare above the 44 px
// accessibility guidelines ask for.
inline constexpr int TouchTargetHeight = 48;
// The least text of a control: phones zoom into a focused field whose text is smaller.
inline constexpr int TouchTextHeight = 16;
// Between the column and the screen's edges, and between the result and the button.
inline constexpr int TouchMargin = 16;

// The caption as the page's top bar: the title beside the window's icon.
struct TouchBar {
    std::u16string Title;
    int Height = 0;
    int TitleHeight = 0;  // the title's text
    int IconSize = 0;     // the side of the icon's square
    friend bool operator==(const TouchBar&, const TouchBar&) = default;
};

// A control's row in the column, which it fills from side to side.
struct TouchControl {
    std::string Name;
    ControlKind Kind = ControlKind::Label;
    FontDefinition Font;  // its own font or the window font, at least TouchTextHeight high
    // Its least height. A label stands as high as a field, its caption at its foot, right above the
    // field it names: the room above it parts it from the control before.
    int Height = 0;
    int SpaceAbove = 0;  // kept free above the row
    friend bool operator==(const TouchControl&, const TouchControl&) = default;
};

struct TouchLayout {
    TouchBar Bar;
    int Margin = 0;          // around the column
    int ColumnMaxWidth = 0;  // the column is the screen's width less its margins, up to this
    std::vector<TouchControl> Controls;  // top to bottom
};

// `form` laid out for touch: the entry fields in tab order, then the fields that show a result
// (those that take no typing), then the push buttons, each control right under the labels that
// name it; labels that name nothing come last. Every control is at least TouchTargetHeight high
// and its text at least TouchTextHeight; the button stands TouchMargin below the result; the
// column is no wider than the window's client area at its design size. For Form17:
//   Bar: {u"Movalquin - Pendulix", .Height = 48, .TitleHeight = 20, .IconSize = 24}
//   Controls: Label1, Edit1, Label2, Edit2, Label3, Edit3, Label4, Edit4, Button1, each 48 high;
//     Edit1 to Edit3 in the window's Arial, 16 px rather than its 11; Edit4 in its bold 16 px;
//     Button1 with 16 px above it
//   Margin 16, ColumnMaxWidth 584
TouchLayout LayOutForTouch(const FormDefinition& form);

enum class FormLayout { Designed, Touch };

// The widest screen that gets the touch layout with a fine pointer is narrower than this: the
// designed window, its client area at the design size within the platform's frame of
// `frameWidth` pixels (both sides together).
//   TouchLayoutBelowWidth(Form17, 2) -> 586
int TouchLayoutBelowWidth(const FormDefinition& form, int frameWidth);

// Which layout a screen shows: the touch layout where the primary pointer is coarse (a finger
// needs its targets in landscape too) or where the viewport, `viewportWidth` CSS pixels wide, is
// narrower than `touchBelowWidth` (TouchLayoutBelowWidth); the designed window elsewhere.
//   LayoutForScreen(Coarse, 844, 586) -> Touch      LayoutForScreen(Fine, 585.5, 586) -> Touch
//   LayoutForScreen(Fine, 586, 586) -> Designed     LayoutForScreen(Fine, 1280, 586) -> Designed
FormLayout LayoutForScreen(PrimaryPointer pointer, double viewportWidth, int touchBelowWidth);

// What the touch keyboard's Enter does in `field`, an entry field of `form`, by ActionOfKeyInField
// towards the next enabled tab stop: what its on-screen keyboard shows Enter as.
//   EnterOnTouchIn(Form17, "Edit1") -> FocusNext       EnterOnTouchIn(Form17, "Edit3") -> PressNext
//     (past the disabled Edit4, to Button1)
FieldKeyAction EnterOnTouchIn(const FormDefinition& form, std::string_view field);

}  // namespace pendulix
