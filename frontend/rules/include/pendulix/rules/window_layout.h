// The main window's layout on the screen in use: the form's design, scaled to the screen density
// and then sized by the self-sizing rules, from the measures the platform takes of its fonts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/geometry.h>

namespace pendulix {

// The entry field's border: eight times the platform's thin border of one pixel.
inline constexpr int FieldBorderAllowance = 8;

// What the rules need the platform to measure.
class TextMeasures {
  public:
    virtual ~TextMeasures() = default;
    // The extent of `text` drawn on one line in `font`. Its height is the font's line height,
    // whatever the text.
    virtual Size TextExtent(const FontDefinition& font, std::u16string_view text) const = 0;
};

struct ControlLayout {
    std::string Name;
    Rect Bounds;
    FontDefinition Font;  // the control's own font, or the window font
};

struct WindowLayout {
    FontDefinition Font;  // the window font
    Size ClientSize;
    int M = 0;  // the measure of the window font's "0" the layout was scaled by
    std::vector<ControlLayout> Controls;  // in definition order
};

// An entry field is as high as a line of its font and its border; its width stays.
int SelfSizedFieldHeight(int lineHeight);

// `bounds` of a control of `kind` showing `text` in `font`, as the self-sizing rules finish them
// once the control is placed, and again whenever its font changes: a label takes its caption's
// extent on one line from its left edge, an entry field a line of its font plus the border, and a
// button keeps its size.
//   SelfSizedBounds(Label, {26, 26, 101, 18}, Arial 16, u"Primeiro Valor") -> {26, 26, w, h},
//     w x h the caption's extent as measured
//   SelfSizedBounds(Edit, {152, 24, 121, 22}, Arial 11, u"") -> {152, 24, 121, line + 8}
Rect SelfSizedBounds(ControlKind kind, Rect bounds, const FontDefinition& font,
                     std::u16string_view text, const TextMeasures& measures);

// The layout for a screen of `dpi` logical pixels per inch.
//
// At the design density the window is the design: every position, size and font is the form's
// own (its label sizes and field heights are what the self-sizing rules give there), and nothing
// is measured. Elsewhere:
//   1. the window font's height becomes ScaledWindowFontHeight;
//   2. m is the height of "0" in that font, as `measures` gives it;
//   3. unless m is the design's 14, every control's rectangle, every font of a control's own and
//      the client area scale by m / 14 (entry fields keep their height for step 4);
//   4. labels take their caption's extent and entry fields a line of their font plus the border.
// At 120 dpi with a measured m of 16 (the window font is then 14 px): Edit1 at (174, 27) and
// Edit2 at (503, 27), both 138 wide; Button1 103 x 45 at (538, 182); client area 667 x 245;
// the 16-px fonts of the controls' own become 18 px.
WindowLayout LayOutWindow(const FormDefinition& form, int dpi, const TextMeasures& measures);

}  // namespace pendulix
