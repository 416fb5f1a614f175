// Building a window from its form definition, over a window written here that records what it is
// asked: each front end's own tests then hold only how its toolkit answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <pendulix/exceptions.h>
#include <pendulix/rules/front_end.h>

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

class RecordingWindow {
  public:
    using Control = std::string;

    std::vector<std::string> controls;  // the controls the toolkit made
    int smallIconSize = 16;

    std::optional<FontDefinition> windowFont;
    std::vector<PlacedControl> placed;
    std::optional<Size> clientSize;
    std::optional<SmallIconImage> icon;
    int centred = 0;

    Control ControlNamed(std::string_view name) const {
        return std::ranges::find(controls, name) != controls.end() ? std::string(name)
                                                                   : std::string();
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

RecordingWindow WindowOf(const FormDefinition& form) {
    RecordingWindow window;
    for (const ControlDefinition& control : form.Controls)
        window.controls.push_back(control.Name);
    return window;
}

}  // namespace

// Every control gets its own place and font from the layout for the density, each once; then the
// client area, the image for the platform's small icon, and the centring the form asks for.
TEST(BuildFormWindow, LaysOutEveryControlAndDressesTheWindow) {
    const std::vector<std::byte> globe = ReadFile(PENDULIX_RESOURCES_DIR "/icons/globe.ico");
    const FixedMeasures measures;
    for (const int dpi : {96, 120, 144}) {
        SCOPED_TRACE(dpi);
        RecordingWindow window = WindowOf(Form17Definition);
        window.smallIconSize = dpi * 32 / 96 / 2;
        BuildFormWindow(window, Form17Definition, dpi, measures, globe);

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
        ASSERT_TRUE(window.icon.has_value());
        EXPECT_EQ(window.icon->Index, ChooseSmallIconImage(globe, window.smallIconSize)->Index);
        EXPECT_EQ(window.centred, 1);
    }
}

TEST(BuildFormWindow, WhatTheFormLeavesOutIsNotDone) {
    FormDefinition form = Form17Definition;
    form.CentredOnDesktop = false;
    RecordingWindow window = WindowOf(form);
    BuildFormWindow(window, form, 96, FixedMeasures(), {});
    EXPECT_EQ(window.centred, 0);
    EXPECT_FALSE(window.icon.has_value()) << "no readable image: the platform's stays";
    EXPECT_EQ(window.clientSize, form.ClientSize);
}

// A control the toolkit did not make stops the building with the text a missing control gives.
TEST(BuildFormWindow, AMissingControlIsAnError) {
    RecordingWindow window = WindowOf(Form17Definition);
    std::erase(window.controls, "Edit3");
    try {
        BuildFormWindow(window, Form17Definition, 96, FixedMeasures(), {});
        FAIL() << "built without Edit3";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Control Edit3 not found in the form definition");
    }
    EXPECT_FALSE(window.clientSize.has_value()) << "nothing after the failure";
}
