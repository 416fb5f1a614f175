// The main window's definition, as the generated table holds it.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <pendulix/rules/form_definition.h>

using namespace pendulix;

// The form file, through the generated table, says what the window is made of.
TEST(Form17Definition, HoldsTheWindowAndItsControls) {
    const FormDefinition& form = Form17Definition;
    EXPECT_EQ(form.Caption, u"Movalquin - Pendulix");
    EXPECT_EQ(form.ClientSize, (Size{584, 214}));
    EXPECT_EQ(form.Font, (FontDefinition{u"Arial", 11, false}));
    // Compared for equality, so an additional icon flag fails the test just as a missing one does.
    EXPECT_EQ(form.BorderIcons, BorderIconSystemMenu | BorderIconMinimize | BorderIconHelp);
    EXPECT_TRUE(form.CentredOnDesktop);
    EXPECT_EQ(form.IconFile, "globe.ico");

    // The labels and the button carry this font themselves; Edit1 to Edit3 carry none, which the
    // table holds as nullopt rather than as a copy of the form's font.
    const FontDefinition own{u"Arial", 16, false};
    const Rgb red{255, 0, 0};
    struct Expected {
        const char* name;
        ControlKind kind;
        Rect bounds;
        std::u16string text;
        std::optional<FontDefinition> font;
        std::optional<Rgb> colour;
        bool enabled;
        // -1 marks a control that is no tab stop. The disabled Edit4 still holds place 3, so
        // Button1 comes at 4.
        int tabOrder;
    };
    // The rows stand in definition order, since they are compared by index: a control moved within
    // the definition fails even if nothing else about it changed. The double spaces in two of the
    // labels are part of the expected text.
    const Expected expected[] = {
        {"Label1", ControlKind::Label, {26, 26, 101, 18}, u"Primeiro Valor", own, red, true, -1},
        {"Label2", ControlKind::Label, {314, 26, 108, 18}, u"Segundo  Valor", own, red, true, -1},
        {"Label3", ControlKind::Label, {26, 117, 103, 18}, u"Terceiro  Valor", own, red, true, -1},
        {"Label4", ControlKind::Label, {411, 117, 11, 18}, u"X", own, red, true, -1},
        {"Edit1", ControlKind::Edit, {152, 24, 121, 22}, u"", std::nullopt, std::nullopt, true, 0},
        {"Edit2", ControlKind::Edit, {440, 24, 121, 22}, u"", std::nullopt, std::nullopt, true, 1},
        {"Edit3", ControlKind::Edit, {152, 115, 121, 22}, u"", std::nullopt, std::nullopt, true, 2},
        {"Edit4",
         ControlKind::Edit,
         {440, 113, 121, 27},
         u"",
         FontDefinition{u"Arial", 16, true},
         std::nullopt,
         false,
         3},
        {"Button1",
         ControlKind::Button,
         {471, 159, 90, 40},
         u"Calcular",
         own,
         std::nullopt,
         true,
         4},
    };
    // Stops the test when the counts differ, because the loop below indexes expected by the
    // position in form.Controls and would read past its end.
    ASSERT_EQ(form.Controls.size(), std::size(expected));
    for (std::size_t i = 0; i < form.Controls.size(); ++i) {
        const ControlDefinition& control = form.Controls[i];
        const Expected& e = expected[i];
        // Adds the control's name to each failure reported in this round of the loop.
        SCOPED_TRACE(e.name);
        EXPECT_EQ(control.Name, e.name);
        EXPECT_EQ(control.Kind, e.kind);
        EXPECT_EQ(control.Bounds, e.bounds);
        EXPECT_EQ(control.Text, e.text);
        EXPECT_EQ(control.Font, e.font);
        EXPECT_EQ(control.TextColor, e.colour);
        EXPECT_EQ(control.Enabled, e.enabled);
        EXPECT_EQ(control.TabOrder, e.tabOrder);
    }

    // What a screen reader calls each control: a field as its label reads, the spacing kept, the
    // button by its caption; and the field each label names.
    const struct {
        // Rows follow the definition order again: the four labels, the four fields, then the
        // button. Only the labels fill labelFor, and a field repeats the text of the label that
        // names it, so Edit4 is called "X".
        std::u16string accessibleName;
        std::string labelFor;
    } names[] = {
        {u"Primeiro Valor", "Edit1"},
        {u"Segundo  Valor", "Edit2"},
        {u"Terceiro  Valor", "Edit3"},
        {u"X", "Edit4"},
        {u"Primeiro Valor", ""},
        {u"Segundo  Valor", ""},
        {u"Terceiro  Valor", ""},
        {u"X", ""},
        {u"Calcular", ""},
    };
    // Guards the indexing of the second table in the same way.
    ASSERT_EQ(form.Controls.size(), std::size(names));
    for (std::size_t i = 0; i < form.Controls.size(); ++i) {
        SCOPED_TRACE(form.Controls[i].Name);
        EXPECT_EQ(form.Controls[i].AccessibleName, names[i].accessibleName);
        EXPECT_EQ(form.Controls[i].LabelFor, names[i].labelFor);
    }
}

// ChildWindowOrder gives positions in form.Controls; turning them into names lets a failure show
// which control is out of place.
std::vector<std::string> NamesInChildWindowOrder(const FormDefinition& form) {
    std::vector<std::string> names;
    for (const std::size_t i : ChildWindowOrder(form))
        names.push_back(form.Controls[i].Name);
    return names;
}

// Each label right before the field it names, and the tab stops in tab order.
TEST(ChildWindowOrder, PutsEachLabelRightBeforeItsControlAndTheTabStopsInTabOrder) {
    EXPECT_EQ(NamesInChildWindowOrder(Form17Definition),
              (std::vector<std::string>{"Label1", "Edit1", "Label2", "Edit2", "Label3", "Edit3",
                                        "Label4", "Edit4", "Button1"}));

    // Definition order differs from tab order; one label names nothing, one control has no tab
    // stop, and one field has two labels.
    const auto control = [](const char* name, ControlKind kind, int tabOrder,
                            const char* labelFor = "") {
        ControlDefinition c;
        c.Name = name;
        c.Kind = kind;
        c.TabOrder = tabOrder;
        c.LabelFor = labelFor;
        return c;
    };
    FormDefinition form;
    form.Controls = {
        control("Note", ControlKind::Label, -1),
        control("LabelB", ControlKind::Label, -1, "EditB"),
        control("EditB", ControlKind::Edit, 1),
        control("Shown", ControlKind::Edit, -1),
        control("LabelA", ControlKind::Label, -1, "EditA"),
        control("UnitA", ControlKind::Label, -1, "EditA"),
        control("EditA", ControlKind::Edit, 0),
        control("LabelShown", ControlKind::Label, -1, "Shown"),
    };
    EXPECT_EQ(NamesInChildWindowOrder(form),
              (std::vector<std::string>{"LabelA", "UnitA", "EditA", "LabelB", "EditB", "LabelShown",
                                        "Shown", "Note"}));
    EXPECT_EQ(TabStopsInOrder(form), (std::vector<std::size_t>{6, 2}));
}

// The tab stops in tab order, disabled ones included: whether one takes the focus is decided when
// the focus moves.
TEST(TabStopsInOrder, ListsTheTabStopsInTabOrder) {
    std::vector<std::string> names;
    for (const std::size_t i : TabStopsInOrder(Form17Definition))
        names.push_back(Form17Definition.Controls[i].Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Edit1", "Edit2", "Edit3", "Edit4", "Button1"}));
}

// The focus starts in the first tab stop that can take it, in tab order, not in creation order.
TEST(FirstFocusedControl, IsTheFirstEnabledTabStopInTabOrder) {
    EXPECT_EQ(FirstFocusedControl(Form17Definition), "Edit1");
    FormDefinition form;
    const auto control = [](const char* name, int tabOrder, bool enabled) {
        ControlDefinition c;
        c.Name = name;
        c.Kind = ControlKind::Edit;
        c.TabOrder = tabOrder;
        c.Enabled = enabled;
        return c;
    };
    form.Controls = {control("Last", 2, true), control("Off", 0, false), control("Shown", -1, true),
                     control("Second", 1, true)};
    EXPECT_EQ(FirstFocusedControl(form), "Second");
    form.Controls = {control("Off", 0, false), control("Shown", -1, true)};
    EXPECT_EQ(FirstFocusedControl(form), "");
}
