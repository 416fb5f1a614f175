// Building a window from its form definition, over a window written here that records what it is
// asked: each front end's own tests then hold only how its toolkit answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pendulix/exceptions.h>
#include <pendulix/rules/form_window.h>

using namespace pendulix;

namespace {

// Every text is 6 pixels a character and its font's height plus 3 high.
class FixedMeasures : public TextMeasures {
  public:
    Size TextExtent(const FontDefinition& font, std::u16string_view text) const override {
        return {static_cast<int>(text.size()) * 6, font.PixelHeight + 3};
    }
};

struct PlacedControl {
    std::string Name;
    std::string DefinedAs;
    Rect Bounds;
    FontDefinition Font;
};

// A control as the window was asked to make it, with the label it was given.
struct MadeControl {
    std::string Name;
    ControlKind Kind;
    std::u16string Text;
    bool TabStop;
    bool Enabled;
    std::u16string AccessibleName;
    std::string Label;
    friend bool operator==(const MadeControl&, const MadeControl&) = default;
};

class RecordingWindow {
  public:
    using Control = std::string;

    std::vector<MadeControl> made;  // in the order they were made
    std::string refused;            // a control the toolkit fails to make
    int smallIconSize = 16;

    std::optional<FontDefinition> windowFont;
    std::vector<PlacedControl> placed;
    std::optional<Size> clientSize;
    std::optional<SmallIconImage> icon;
    int centred = 0;
    std::vector<std::string> firstFocus;  // each control it was given, in order

    std::optional<Rgb> windowColour;
    std::map<std::string, ControlColours> colours;

    Control ControlNamed(std::string_view name) const {
        return std::ranges::find(made, name, &MadeControl::Name) != made.end() ? std::string(name)
                                                                               : std::string();
    }
    Control CreateControl(const NewControl& control, const Control& label) {
        if (control.Name == refused)
            return {};
        made.push_back({std::string(control.Name), control.Kind, std::u16string(control.Text),
                        control.TabStop, control.Enabled, std::u16string(control.AccessibleName),
                        label});
        return std::string(control.Name);
    }
    void SetWindowColour(Rgb colour) { windowColour = colour; }
    void SetControlColours(const Control& control, ControlColours controlColours) {
        colours[control] = controlColours;
    }
    void SetWindowFont(const FontDefinition& font) { windowFont = font; }
    void PlaceControl(const Control& control, const ControlDefinition& definition,
                      const ControlLayout& layout) {
        placed.push_back({control, definition.Name, layout.Bounds, layout.Font});
    }
    void SetClientSize(Size size) { clientSize = size; }
    int SmallIconSize() const { return smallIconSize; }
    void SetWindowIcon(const SmallIconImage& image) { icon = image; }
    void CentreOnFirstShow() { ++centred; }
    void FocusOnFirstShow(const Control& control) { firstFocus.push_back(control); }
};

static_assert(FormWindowFrontEnd<RecordingWindow>);

std::vector<std::byte> ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> chars{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::byte> bytes(chars.size());
    std::ranges::transform(chars, bytes.begin(), [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

// Colours unlike any design's, for the colours to be seen coming from them.
constexpr SystemColours UserColours{.Face = {1, 2, 3},
                                    .WindowText = {250, 250, 250},
                                    .Window = {4, 5, 6},
                                    .GrayText = {200, 200, 0},
                                    .ButtonText = {240, 240, 240}};

}  // namespace

// Every control gets its own place and font from the layout for the density, each once; then the
// client area, the image for the platform's small icon, and the centring the form asks for.
TEST(BuildFormWindow, LaysOutEveryControlAndDressesTheWindow) {
    const std::vector<std::byte> globe = ReadFile(PENDULIX_RESOURCES_DIR "/icons/globe.ico");
    const FixedMeasures measures;
    for (const int dpi : {96, 120, 144}) {
        SCOPED_TRACE(dpi);
        RecordingWindow window;
        window.smallIconSize = dpi * 32 / 96 / 2;
        BuildFormWindow(window, Form17Definition, dpi, measures, globe,
                        ContrastRequest::SystemColours, UserColours);

        const WindowLayout expected = LayOutWindow(Form17Definition, dpi, measures);
        EXPECT_EQ(window.windowFont, expected.Font);
        ASSERT_EQ(window.placed.size(), expected.Controls.size());
        for (std::size_t i = 0; i < expected.Controls.size(); ++i) {
            EXPECT_EQ(window.placed[i].Name, expected.Controls[i].Name);
            EXPECT_EQ(window.placed[i].DefinedAs, expected.Controls[i].Name);
            EXPECT_EQ(window.placed[i].Bounds, expected.Controls[i].Bounds) << i;
            EXPECT_EQ(window.placed[i].Font, expected.Controls[i].Font) << i;
        }
        EXPECT_EQ(window.clientSize, expected.ClientSize);
        EXPECT_EQ(window.windowColour, UserColours.Face);
        ASSERT_EQ(window.colours.size(), Form17Definition.Controls.size());
        for (const ControlDefinition& control : Form17Definition.Controls)
            EXPECT_EQ(window.colours[control.Name],
                      ColoursOf(control, ContrastRequest::SystemColours, UserColours))
                << control.Name;
        ASSERT_TRUE(window.icon.has_value());
        EXPECT_EQ(window.icon->Index, ChooseSmallIconImage(globe, window.smallIconSize)->Index);
        EXPECT_EQ(window.centred, 1);
        EXPECT_EQ(window.firstFocus, std::vector<std::string>{"Edit1"});
    }
}

// Each control is made once, each label right before the control it names and then the tab stops
// in tab order, with the choices the form makes for it: a toolkit that names a field after the
// static text before it, and walks Tab in the order the controls were made, needs nothing more.
TEST(BuildFormWindow, MakesEveryControlInChildWindowOrderWithItsLabel) {
    RecordingWindow window;
    BuildFormWindow(window, Form17Definition, 96, FixedMeasures(), {}, ContrastRequest::None,
                    DesignSystemColours);
    const MadeControl expected[] = {
        {"Label1", ControlKind::Label, u"Primeiro Valor", false, true, u"Primeiro Valor", ""},
        {"Edit1", ControlKind::Edit, u"", true, true, u"Primeiro Valor", "Label1"},
        {"Label2", ControlKind::Label, u"Segundo  Valor", false, true, u"Segundo  Valor", ""},
        {"Edit2", ControlKind::Edit, u"", true, true, u"Segundo  Valor", "Label2"},
        {"Label3", ControlKind::Label, u"Terceiro  Valor", false, true, u"Terceiro  Valor", ""},
        {"Edit3", ControlKind::Edit, u"", true, true, u"Terceiro  Valor", "Label3"},
        {"Label4", ControlKind::Label, u"X", false, true, u"X", ""},
        {"Edit4", ControlKind::Edit, u"", true, false, u"X", "Label4"},
        {"Button1", ControlKind::Button, u"Calcular", true, true, u"Calcular", ""},
    };
    EXPECT_EQ(window.made, std::vector<MadeControl>(std::begin(expected), std::end(expected)));
    std::vector<std::string> childOrder;
    for (const std::size_t index : ChildWindowOrder(Form17Definition))
        childOrder.push_back(Form17Definition.Controls[index].Name);
    EXPECT_TRUE(std::ranges::equal(window.made, childOrder, {}, &MadeControl::Name));
    EXPECT_EQ(window.colours.at("Label1").Text, (Rgb{255, 0, 0})) << "the form's own look";
}

// The focus starts in the first tab stop in tab order that is enabled, wherever the form lists
// it; where none is, the window is given no control to start in.
TEST(BuildFormWindow, TheFirstFocusGoesToTheFirstEnabledTabStop) {
    const auto withEnabled = [](std::initializer_list<std::pair<const char*, bool>> changes) {
        FormDefinition form = Form17Definition;
        for (const auto& [name, enabled] : changes)
            std::ranges::find(form.Controls, name, &ControlDefinition::Name)->Enabled = enabled;
        return form;
    };
    FormDefinition buttonFirst = Form17Definition;
    for (ControlDefinition& control : buttonFirst.Controls)
        if (IsTabStop(control))
            control.TabOrder = control.Name == "Button1" ? 0 : control.TabOrder + 1;
    struct Case {
        const char* Name;
        FormDefinition Form;
        std::vector<std::string> FirstFocus;
    };
    const Case cases[] = {
        {"the form's own", Form17Definition, {"Edit1"}},
        {"Edit1 disabled", withEnabled({{"Edit1", false}}), {"Edit2"}},
        {"only the button enabled",
         withEnabled({{"Edit1", false}, {"Edit2", false}, {"Edit3", false}}),
         {"Button1"}},
        {"the button first in tab order", buttonFirst, {"Button1"}},
        {"nothing enabled",
         withEnabled({{"Edit1", false}, {"Edit2", false}, {"Edit3", false}, {"Button1", false}}),
         {}},
    };
    for (const Case& c : cases) {
        RecordingWindow window;
        BuildFormWindow(window, c.Form, 96, FixedMeasures(), {}, ContrastRequest::None,
                        DesignSystemColours);
        EXPECT_EQ(window.firstFocus, c.FirstFocus) << c.Name;
    }
}

TEST(BuildFormWindow, WhatTheFormLeavesOutIsNotDone) {
    FormDefinition form = Form17Definition;
    form.CentredOnDesktop = false;
    RecordingWindow window;
    BuildFormWindow(window, form, 96, FixedMeasures(), {}, ContrastRequest::None,
                    DesignSystemColours);
    EXPECT_EQ(window.centred, 0);
    EXPECT_FALSE(window.icon.has_value()) << "no readable image: the platform's stays";
    EXPECT_EQ(window.clientSize, form.ClientSize);
}

// A control the toolkit did not make stops the building with the text a missing control gives.
TEST(BuildFormWindow, AMissingControlIsAnError) {
    RecordingWindow window;
    window.refused = "Edit3";
    try {
        BuildFormWindow(window, Form17Definition, 96, FixedMeasures(), {}, ContrastRequest::None,
                        DesignSystemColours);
        FAIL() << "built without Edit3";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Control Edit3 not found in the form definition");
    }
    EXPECT_FALSE(window.clientSize.has_value()) << "nothing after the failure";
}
