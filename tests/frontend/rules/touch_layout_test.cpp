// The form laid out for a finger and a small screen, and which screens get it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/touch_layout.h>

using namespace pendulix;

namespace {

std::vector<std::string> NamesOf(const TouchLayout& layout) {
    std::vector<std::string> names;
    for (const TouchControl& control : layout.Controls)
        names.push_back(control.Name);
    return names;
}

ControlDefinition Control(std::string name, ControlKind kind, int tabOrder, bool enabled = true) {
    ControlDefinition control;
    control.Name = std::move(name);
    control.Kind = kind;
    control.TabOrder = tabOrder;
    control.Enabled = enabled;
    return control;
}

ControlDefinition Field(std::string name, int tabOrder, bool enabled = true) {
    return Control(std::move(name), ControlKind::Edit, tabOrder, enabled);
}

ControlDefinition Label(std::string name, std::string labelFor, int pixelHeight = 16) {
    ControlDefinition label = Control(std::move(name), ControlKind::Label, -1);
    label.Text = u"caption";
    label.Font = FontDefinition{u"Arial", pixelHeight, false};
    label.LabelFor = std::move(labelFor);
    return label;
}

// A form of `controls` in a 400 x 300 client area, in an 11-px window font.
FormDefinition FormOf(std::vector<ControlDefinition> controls) {
    FormDefinition form;
    form.Name = "Form1";
    form.Caption = u"Form1";
    form.ClientSize = {400, 300};
    form.Font = {u"Arial", 11, false};
    form.Controls = std::move(controls);
    return form;
}

}  // namespace

// Form17's column, top to bottom, as a phone shows it: each field under its label, A, B and C in
// tab order, then X, then the button; every row a fingertip high and every text 16 px or more.
TEST(LayOutForTouch, Form17IsOneColumnOfLabelledFieldsWithTheButtonLast) {
    const TouchLayout layout = LayOutForTouch(Form17Definition);
    EXPECT_EQ(NamesOf(layout),
              (std::vector<std::string>{"Label1", "Edit1", "Label2", "Edit2", "Label3", "Edit3",
                                        "Label4", "Edit4", "Button1"}));
    const FontDefinition text{u"Arial", 16, false}, bold{u"Arial", 16, true};
    for (const TouchControl& control : layout.Controls) {
        EXPECT_EQ(control.Height, 48) << control.Name;
        EXPECT_EQ(control.Font, control.Name == "Edit4" ? bold : text)
            << control.Name << ": the window's 11-px font grows to 16 px, the 16-px fonts stay";
        EXPECT_EQ(control.SpaceAbove, control.Name == "Button1" ? 16 : 0) << control.Name;
    }
    EXPECT_EQ(layout.Bar, (TouchBar{u"Movalquin - Pendulix", 48, 20, 24}));
    EXPECT_EQ(layout.Margin, 16);
    EXPECT_EQ(layout.ColumnMaxWidth, 584);
}

// A form whose definition order is none of the column's: the entries in tab order (one with no tab
// order after them), then the result, then the button, whatever their tab orders say; labels
// right above what they name, one that names nothing last; a font larger than 16 px stays.
TEST(LayOutForTouch, OrdersEntriesResultAndButtonByTabOrderEachUnderItsLabel) {
    const FormDefinition form = FormOf(
        {Control("Go", ControlKind::Button, 0), Label("Note", ""), Label("ResultLabel", "Result"),
         Field("Result", 1, false), Label("SecondLabel", "Second"), Field("Second", 5),
         Field("Untabbed", -1), Field("First", 3), Label("FirstLabel", "First", 24)});
    const TouchLayout layout = LayOutForTouch(form);
    EXPECT_EQ(NamesOf(layout),
              (std::vector<std::string>{"FirstLabel", "First", "SecondLabel", "Second", "Untabbed",
                                        "ResultLabel", "Result", "Go", "Note"}));
    EXPECT_EQ(layout.Controls[0].Font.PixelHeight, 24);
    EXPECT_EQ(layout.Controls[1].Font.PixelHeight, 16);
    EXPECT_EQ(layout.ColumnMaxWidth, 400);
}

// The touch layout where the pointer is a finger, at any width, and where the designed window,
// 586 px with its frame, does not fit; the designed window wherever it fits and a mouse points.
TEST(LayoutForScreen, TouchForAFingerOrWhereTheWindowDoesNotFit) {
    const int below = TouchLayoutBelowWidth(Form17Definition, 2);
    EXPECT_EQ(below, 586);
    struct Case {
        PrimaryPointer pointer;
        double width;
        FormLayout layout;
    };
    const PrimaryPointer fine = PrimaryPointer::Fine, coarse = PrimaryPointer::Coarse;
    const Case cases[] = {
        {coarse, 320, FormLayout::Touch},  {coarse, 390, FormLayout::Touch},
        {coarse, 844, FormLayout::Touch},  {coarse, 1280, FormLayout::Touch},
        {fine, 320, FormLayout::Touch},    {fine, 426.67, FormLayout::Touch},
        {fine, 585.98, FormLayout::Touch}, {fine, 586, FormLayout::Designed},
        {fine, 640, FormLayout::Designed}, {fine, 1280, FormLayout::Designed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutForScreen(c.pointer, c.width, below), c.layout)
            << (c.pointer == coarse ? "coarse " : "fine ") << c.width;
}

// The on-screen keyboard's Enter: "next" in A and B, "go" in C, whose next tab stop that takes the
// focus is the button past the disabled result. A field that is not a tab stop has none.
TEST(EnterOnTouchIn, NextInTheFirstFieldsGoInTheLast) {
    EXPECT_EQ(EnterOnTouchIn(Form17Definition, "Edit1"), FieldKeyAction::FocusNext);
    EXPECT_EQ(EnterOnTouchIn(Form17Definition, "Edit2"), FieldKeyAction::FocusNext);
    EXPECT_EQ(EnterOnTouchIn(Form17Definition, "Edit3"), FieldKeyAction::PressNext);
    EXPECT_EQ(EnterOnTouchIn(Form17Definition, "Label1"), FieldKeyAction::PassOn);

    const FormDefinition form = FormOf(
        {Field("First", 0), Field("Second", 1), Control("Go", ControlKind::Button, 2, false)});
    EXPECT_EQ(EnterOnTouchIn(form, "Second"), FieldKeyAction::FocusNext)
        << "a disabled button is passed over, round to the first field";
}
