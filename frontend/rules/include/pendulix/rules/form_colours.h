// The colours the form's window is drawn in, and what they become when the user asks the system
// for more contrast.
//
// The form draws its labels in pure red on the button face: 255, 0, 0 on #F0F0F0 is a contrast of
// 3.51:1, below the 4.5:1 that text of 12 points needs to be read with low vision. That look is the
// form's, and stays the default. When the user asks for more contrast:
//   - a platform that draws in the user's own colours (Windows High Contrast, the desktop's
//     contrast setting with the toolkit's palette) gives every text the system's colour for text
//     on its background and every background the system's: white on black in Windows' "High
//     Contrast Black", 21:1;
//   - a platform with no colours of the user's (a page asked for more contrast) keeps the form's
//     colours, each text darkened just enough to reach 4.5:1: the labels' red becomes 221, 0, 0,
//     4.52:1 on #F0F0F0.
// The result field, disabled, shows the system's grey text (#6D6D6D on #F0F0F0, 4.54:1, on the
// desktop the form was drawn on) in every mode, moved towards black or white where a system's grey
// would read below 4.5:1.
#pragma once

#include <pendulix/rules/form_definition.h>

namespace pendulix {

// The system's colours the form's window uses, by what they colour.
struct SystemColours {
    Rgb Face;        // the window's and a button's background
    Rgb WindowText;  // text on the window, and an entry field's text
    Rgb Window;      // an entry field's background
    Rgb GrayText;    // a disabled control's text
    Rgb ButtonText;  // a button's caption
    friend constexpr bool operator==(const SystemColours&, const SystemColours&) = default;
};

// The system's colours on the desktop the form was drawn on, for a platform that has none of the
// user's.
inline constexpr SystemColours DesignSystemColours{
    .Face = {240, 240, 240},
    .WindowText = {0, 0, 0},
    .Window = {255, 255, 255},
    .GrayText = {109, 109, 109},
    .ButtonText = {0, 0, 0},
};

// What the user asked of the system's colours.
enum class ContrastRequest {
    None,           // nothing: the form's look
    SystemColours,  // more contrast, in the colours the platform gives for it
    DarkerText,     // more contrast, where the platform gives no colours of the user's
};

// The contrast the rules ask of every text: what text under 18 points needs to be read.
inline constexpr double ReadableContrast = 4.5;

struct ControlColours {
    Rgb Text;
    Rgb Background;
    friend constexpr bool operator==(ControlColours, ControlColours) = default;
};

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white), as accessibility
// guidelines compute it from the colours' relative luminance.
//   ContrastRatio({255, 0, 0}, {240, 240, 240}) -> 3.51
//   ContrastRatio({109, 109, 109}, {240, 240, 240}) -> 4.54
double ContrastRatio(Rgb a, Rgb b);

// `text`, or where it reads below `ratio` on `background`, the nearest colour that reaches it:
// moved towards black on a light background and towards white on a dark one, all channels alike.
//   ReadableOn({255, 0, 0}, {240, 240, 240}) -> {221, 0, 0}
//   ReadableOn({128, 128, 128}, {0, 0, 0}) -> {128, 128, 128}     (5.32:1 already)
//   ReadableOn({190, 190, 190}, {239, 239, 239}) -> {108, 108, 108}
Rgb ReadableOn(Rgb text, Rgb background, double ratio = ReadableContrast);

// The window's background.
//   WindowColour(system) -> system.Face, in every mode
Rgb WindowColour(const SystemColours& system);

// The colours of `control` when the user asked for `request`, in the platform's `system`
// colours.
//   label, own red, None:          {255, 0, 0} on Face
//   label, own red, SystemColours: WindowText on Face
//   label, own red, DarkerText:    ReadableOn(red, Face) on Face
//   entry field:                   WindowText on Window (its own colour, where it has one, but with
//                                  SystemColours)
//   disabled entry field:          ReadableOn(GrayText, Face) on Face, in every mode
//   button:                        ButtonText on Face
ControlColours ColoursOf(const ControlDefinition& control, ContrastRequest request,
                         const SystemColours& system);

}  // namespace pendulix
