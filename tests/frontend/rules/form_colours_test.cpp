// The form's colours, and what they become when the user asks for more contrast.
#include <gtest/gtest.h>

#include <cmath>

#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/front_end.h>

using namespace pendulix;

namespace {

constexpr Rgb Red{255, 0, 0}, Black{0, 0, 0}, White{255, 255, 255};

// Windows' "High Contrast Black": white text on black, grey text green.
constexpr SystemColours HighContrastBlack{.Face = Black,
                                          .WindowText = White,
                                          .Window = Black,
                                          .GrayText = {63, 242, 63},
                                          .ButtonText = White};

}  // namespace

TEST(ContrastRatio, AsTheGuidelinesComputeIt) {
    EXPECT_DOUBLE_EQ(ContrastRatio(Black, White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Red, Red), 1.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Red, White), ContrastRatio(White, Red));
    EXPECT_NEAR(ContrastRatio(Red, DesignSystemColours.Face), 3.51, 0.005);
    EXPECT_NEAR(ContrastRatio({109, 109, 109}, DesignSystemColours.Face), 4.54, 0.005);
    // Below the linear part's end the channel is divided, not raised.
    EXPECT_NEAR(ContrastRatio({10, 10, 10}, Black), 1.061, 0.0005);
}

// The least change that reads: towards black on light backgrounds, towards white on dark ones.
TEST(ReadableOn, MovesATextJustFarEnoughToRead) {
    struct Case {
        const char* name;
        Rgb text, background, expected;
    };
    const Case cases[] = {
        {"the labels' red on the face", Red, DesignSystemColours.Face, {221, 0, 0}},
        {"readable already", {128, 128, 128}, Black, {128, 128, 128}},
        {"a pale grey on a light face", {190, 190, 190}, {239, 239, 239}, {108, 108, 108}},
        {"a dark grey on black", {60, 60, 60}, Black, {117, 117, 117}},
        {"black on black", Black, Black, {117, 117, 117}},
    };
    for (const Case& c : cases) {
        const Rgb readable = ReadableOn(c.text, c.background);
        EXPECT_EQ(readable, c.expected) << c.name;
        EXPECT_GE(ContrastRatio(readable, c.background), ReadableContrast) << c.name;
    }
}

// Each kind of control in each mode: the form's look, the system's colours, and the form's look
// darkened to read.
TEST(ColoursOf, TheFormsLookOrWhatTheUserAskedFor) {
    const ControlDefinition& label = DefinedControl(Form17Definition, "Label1");
    const ControlDefinition& field = DefinedControl(Form17Definition, "Edit1");
    const ControlDefinition& result = DefinedControl(Form17Definition, "Edit4");
    const ControlDefinition& button = DefinedControl(Form17Definition, "Button1");
    const SystemColours& design = DesignSystemColours;
    struct Case {
        const char* name;
        const ControlDefinition& control;
        ContrastRequest request;
        const SystemColours& system;
        ControlColours expected;
    };
    const Case cases[] = {
        {"label, as designed", label, ContrastRequest::None, design, {Red, design.Face}},
        {"label, darker", label, ContrastRequest::DarkerText, design, {{221, 0, 0}, design.Face}},
        {"label, high contrast",
         label,
         ContrastRequest::SystemColours,
         HighContrastBlack,
         {White, Black}},
        {"field, as designed", field, ContrastRequest::None, design, {Black, White}},
        {"field, high contrast",
         field,
         ContrastRequest::SystemColours,
         HighContrastBlack,
         {White, Black}},
        {"result, as designed: greyed yet readable",
         result,
         ContrastRequest::None,
         design,
         {{109, 109, 109}, design.Face}},
        {"result, darker",
         result,
         ContrastRequest::DarkerText,
         design,
         {{109, 109, 109}, design.Face}},
        {"result, high contrast",
         result,
         ContrastRequest::SystemColours,
         HighContrastBlack,
         {{63, 242, 63}, Black}},
        {"button, as designed", button, ContrastRequest::None, design, {Black, design.Face}},
        {"button, high contrast",
         button,
         ContrastRequest::SystemColours,
         HighContrastBlack,
         {White, Black}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColoursOf(c.control, c.request, c.system), c.expected) << c.name;
    EXPECT_EQ(WindowColour(HighContrastBlack), Black);
}

// Whatever the system's colours, every text the form shows reads at 4.5:1 once more contrast is
// asked for, and the disabled result always does; here with a system whose grey text is pale.
TEST(ColoursOf, EveryTextReadsWhenMoreContrastIsAsked) {
    SystemColours pale = DesignSystemColours;
    pale.GrayText = {190, 190, 190};
    for (const ContrastRequest request :
         {ContrastRequest::None, ContrastRequest::DarkerText, ContrastRequest::SystemColours})
        for (const SystemColours& system : {DesignSystemColours, pale, HighContrastBlack})
            for (const ControlDefinition& control : Form17Definition.Controls) {
                const ControlColours colours = ColoursOf(control, request, system);
                if (request == ContrastRequest::None && control.Enabled)
                    continue;  // the form's red, below 4.5:1, is its look
                EXPECT_GE(ContrastRatio(colours.Text, colours.Background), ReadableContrast)
                    << control.Name << " in mode " << static_cast<int>(request);
            }
}
