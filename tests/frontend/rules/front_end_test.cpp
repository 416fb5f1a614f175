// Building a window from its form definition, over a window written here that records what it is
// asked: each front end's own tests then hold only how its toolkit answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pendulix/exceptions.h>
#include <pendulix/rules/front_end.h>

#include "recording_front_end.h"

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

// Tab's walk over the form's tab stops in tab order, past those that cannot take the focus now.
TEST(MoveFocusAlongTabOrder, GoesToTheNextTabStopThatTakesTheFocusWrapping) {
    struct Case {
        const char* From;
        bool Forward;
        const char* Expected;  // nullptr: the focus stays
    };
    const Case cases[] = {
        {"Edit1", true, "Edit2"},   {"Edit3", true, "Button1"},  // past the disabled Edit4
        {"Button1", true, "Edit1"}, {"Edit1", false, "Button1"}, {"Button1", false, "Edit3"},
    };
    for (const Case& c : cases) {
        rules_test::RecordingFrontEnd frontEnd(Form17Definition);
        MoveFocusAlongTabOrder(frontEnd, Form17Definition, c.From, c.Forward);
        EXPECT_EQ(frontEnd.calls, std::vector<std::string>{std::string("Focus ") + c.Expected})
            << c.From << (c.Forward ? " forward" : " back");
    }
    rules_test::RecordingFrontEnd alone(Form17Definition);
    alone.focusable = {"Button1"};
    MoveFocusAlongTabOrder(alone, Form17Definition, std::string("Button1"), true);
    EXPECT_TRUE(alone.calls.empty()) << "no other control takes the focus";
}

// Enter in a field on a touch screen: on along the tab stops that take the focus, and the button
// it lands on pressed; with a fine pointer, and for any other key, nothing is done.
TEST(PerformKeyInField, OnATouchScreenEnterGoesOnAndPressesTheButton) {
    struct Case {
        const char* name;
        const char* field;
        ButtonKey key;
        PrimaryPointer pointer;
        std::vector<std::string> focusable;  // empty: as the form defines them
        bool performed;
        std::vector<std::string> calls;
    };
    const PrimaryPointer fine = PrimaryPointer::Fine, coarse = PrimaryPointer::Coarse;
    const Case cases[] = {
        {"A to B", "Edit1", ButtonKey::Enter, coarse, {}, true, {"Focus Edit2"}},
        {"B to C", "Edit2", ButtonKey::Enter, coarse, {}, true, {"Focus Edit3"}},
        {"C presses the button, past the result",
         "Edit3",
         ButtonKey::Enter,
         coarse,
         {},
         true,
         {"Focus Button1", "Click Button1"}},
        {"C with a button that takes no focus wraps to A",
         "Edit3",
         ButtonKey::Enter,
         coarse,
         {"Edit1", "Edit2", "Edit3"},
         true,
         {"Focus Edit1"}},
        {"B with C out of reach presses the button",
         "Edit2",
         ButtonKey::Enter,
         coarse,
         {"Edit1", "Edit2", "Button1"},
         true,
         {"Focus Button1", "Click Button1"}},
        {"a field alone keeps the focus", "Edit2", ButtonKey::Enter, coarse, {"Edit2"}, true, {}},
        {"with a mouse, Enter in C does nothing", "Edit3", ButtonKey::Enter, fine, {}, false, {}},
        {"Space is typed", "Edit3", ButtonKey::Space, coarse, {}, false, {}},
    };
    for (const Case& c : cases) {
        rules_test::RecordingFrontEnd frontEnd(Form17Definition);
        if (!c.focusable.empty())
            frontEnd.focusable = {c.focusable.begin(), c.focusable.end()};
        EXPECT_EQ(PerformKeyInField(frontEnd, Form17Definition, std::string(c.field), c.key, {},
                                    c.pointer),
                  c.performed)
            << c.name;
        EXPECT_EQ(frontEnd.calls, c.calls) << c.name;
    }
}

namespace {

struct TWithoutButton1Click {
    void Calculate(std::string /*sender*/) {}
    static constexpr NamedHandler<TWithoutButton1Click, std::string> Handlers[] = {
        {"Calculate", &TWithoutButton1Click::Calculate}};
};

}  // namespace

// A form class without the handler its form names cannot be bound.
TEST(BindHandlers, AHandlerTheFormNamesMustBeTheClasss) {
    TWithoutButton1Click form;
    rules_test::RecordingFrontEnd frontEnd(Form17Definition);
    try {
        BindHandlers(frontEnd, Form17Definition, form, TWithoutButton1Click::Handlers);
        FAIL() << "bound without Button1Click";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Handler Button1Click not found in the form class");
    }
    EXPECT_TRUE(frontEnd.clicks.empty());
}
