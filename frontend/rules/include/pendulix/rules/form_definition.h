// The main window as data: the window's properties and its controls with theirs, laid out in
// pixels for a 96-dpi screen. The table is generated from the form file at build time, so every
// front end builds the same window from the one definition.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pendulix/rules/geometry.h>

namespace pendulix {

struct Rgb {
    std::uint8_t Red = 0, Green = 0, Blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct FontDefinition {
    std::u16string Family;
    int PixelHeight = 0;  // character height (em height) in pixels at the design density
    bool Bold = false;
    friend bool operator==(const FontDefinition&, const FontDefinition&) = default;
};

enum class ControlKind { Label, Edit, Button };

struct ControlDefinition {
    std::string Name;  // "Label1", "Edit4", "Button1"
    ControlKind Kind = ControlKind::Label;
    Rect Bounds;
    std::u16string Text;                 // a label's or the button's caption, a field's text
    std::optional<FontDefinition> Font;  // a font of its own; otherwise the window font
    std::optional<Rgb> TextColor;        // otherwise the system's window-text colour
    bool Enabled = true;
    int TabOrder = -1;  // its place among the tab stops; -1: no tab stop (labels)
    // What a screen reader calls the control: a field is named like its label, a label or the
    // button by its caption.
    std::u16string AccessibleName;
    std::string LabelFor;  // a label's: the control it names; empty for one that names nothing
    // A button's: the form class's handler of its click, by name ("Button1Click"); empty for none.
    std::string OnClick;
};

enum BorderIcon : unsigned {
    BorderIconSystemMenu = 1,
    BorderIconMinimize = 2,
    BorderIconMaximize = 4,
    BorderIconHelp = 8,
};

struct FormDefinition {
    std::string Name;
    std::u16string Caption;
    Size ClientSize;
    FontDefinition Font;  // the window font, used by the controls without a font of their own
    unsigned BorderIcons = 0;
    bool CentredOnDesktop = false;  // placed at the desktop's centre at the first show
    std::string IconFile;           // the window icon, by its file name among the resources
    std::vector<ControlDefinition> Controls;  // in definition (and creation) order
};

// The main window's definition.
extern const FormDefinition Form17Definition;

// Whether Tab reaches `control`, while it is enabled: the form gives it a place in the tab order.
//   IsTabStop(Edit4) -> true (though disabled)     IsTabStop(Label1) -> false
bool IsTabStop(const ControlDefinition& control);

// The indexes of `form`'s controls that the keyboard's Tab walks, in tab order. For Form17: Edit1,
// Edit2, Edit3, Edit4, Button1 (Edit4 is a tab stop, though disabled: it is passed over while it
// is).
std::vector<std::size_t> TabStopsInOrder(const FormDefinition& form);

// The control that has the focus when the window first shows: the first of the tab stops, in tab
// order, that is enabled; empty when none is. For Form17: "Edit1". (A form whose Edit1 were
// disabled would start in Edit2.)
std::string_view FirstFocusedControl(const FormDefinition& form);

// The indexes of `form`'s controls in the order of a platform that names an entry field after
// the static text right before it, and walks the tab stops in the same order: the controls with a
// tab order in that order, then the others, each right after the labels that name it; the labels
// that name nothing come last, where they precede no control. For Form17: Label1, Edit1, Label2,
// Edit2, Label3, Edit3, Label4, Edit4, Button1.
std::vector<std::size_t> ChildWindowOrder(const FormDefinition& form);

// Thrown when a form lacks a control its class names:
//   MissingControlMessage("Edit4") -> u"Control Edit4 not found in the form definition"
std::u16string MissingControlMessage(std::string_view name);

// The definition of `form`'s control named `name`; throws MissingControlMessage when there is none.
const ControlDefinition& DefinedControl(const FormDefinition& form, std::string_view name);

}  // namespace pendulix
