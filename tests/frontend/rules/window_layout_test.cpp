// The main window's layout at several densities, from measures given here, so that every number
// can be checked exactly whatever fonts the machine has.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/window_layout.h>

using namespace pendulix;

namespace {

// A platform whose line height for each font size is given by a table, and whose text is
// 7 pixels a character (8 when bold).
class TableMeasures : public TextMeasures {
  public:
    explicit TableMeasures(std::map<int, int> lineHeights) : lineHeights_(std::move(lineHeights)) {}
    Size TextExtent(const FontDefinition& font, std::u16string_view text) const override {
        ++calls;
        const auto line = lineHeights_.find(font.PixelHeight);
        EXPECT_NE(line, lineHeights_.end()) << "no line height for " << font.PixelHeight << " px";
        const int width = static_cast<int>(text.size()) * (font.Bold ? 8 : 7);
        return {width, line == lineHeights_.end() ? 0 : line->second};
    }
    mutable int calls = 0;

  private:
    std::map<int, int> lineHeights_;
};

const ControlLayout& Placed(const WindowLayout& layout, const std::string& name) {
    for (const ControlLayout& control : layout.Controls)
        if (control.Name == name)
            return control;
    throw std::out_of_range(name);
}

}  // namespace

// At the design density the window is the design, whatever the platform would measure.
TEST(LayOutWindow, DesignDensityKeepsTheDesignAndMeasuresNothing) {
    TableMeasures measures({});
    const WindowLayout layout = LayOutWindow(Form17Definition, 96, measures);
    EXPECT_EQ(measures.calls, 0);
    EXPECT_EQ(layout.ClientSize, (Size{584, 214}));
    EXPECT_EQ(layout.Font.PixelHeight, 11);
    EXPECT_EQ(layout.M, 14);
    ASSERT_EQ(layout.Controls.size(), Form17Definition.Controls.size());
    for (std::size_t i = 0; i < layout.Controls.size(); ++i) {
        const ControlDefinition& design = Form17Definition.Controls[i];
        EXPECT_EQ(layout.Controls[i].Bounds, design.Bounds) << design.Name;
        EXPECT_EQ(layout.Controls[i].Font, design.Font ? *design.Font : Form17Definition.Font)
            << design.Name;
    }
}

struct DensityCase {
    const char* name;
    int dpi;
    std::map<int, int> lineHeights;  // font pixel height -> measured line height
    int windowFont, m, ownFont;
    Size client;
    std::map<std::string, Rect> bounds;
};

void PrintTo(const DensityCase& c, std::ostream* os) {
    *os << c.name;
}

class LayOutWindowAtDensity : public testing::TestWithParam<DensityCase> {};

TEST_P(LayOutWindowAtDensity, GivesTheRulesNumbersExactly) {
    const DensityCase& c = GetParam();
    const WindowLayout layout = LayOutWindow(Form17Definition, c.dpi, TableMeasures(c.lineHeights));
    EXPECT_EQ(layout.Font.PixelHeight, c.windowFont);
    EXPECT_EQ(layout.M, c.m);
    EXPECT_EQ(layout.ClientSize, c.client);
    for (const auto& [name, bounds] : c.bounds) {
        const ControlLayout& placed = Placed(layout, name);
        EXPECT_EQ(placed.Bounds, bounds)
            << name << ": got (" << placed.Bounds.Left << ", " << placed.Bounds.Top << ") "
            << placed.Bounds.Width << " x " << placed.Bounds.Height;
        const bool windowFont = name == "Edit1" || name == "Edit2" || name == "Edit3";
        EXPECT_EQ(placed.Font.PixelHeight, windowFont ? c.windowFont : c.ownFont) << name;
    }
}

// Labels: 7 px a character (so "Primeiro Valor" is 98 wide) and the line height of their font.
// Entry fields: the line height of their font + 8. The button keeps its scaled size.
INSTANTIATE_TEST_SUITE_P(
    Densities, LayOutWindowAtDensity,
    testing::Values(
        // The worked example: at 120 dpi the 14-px window font's "0" measures 16.
        DensityCase{"at120dpi",
                    120,
                    {{14, 16}, {18, 21}},
                    14,
                    16,
                    18,
                    {667, 245},
                    {{"Label1", {30, 30, 98, 21}},
                     {"Label2", {359, 30, 98, 21}},
                     {"Label3", {30, 134, 105, 21}},
                     {"Label4", {470, 134, 7, 21}},
                     {"Edit1", {174, 27, 138, 24}},
                     {"Edit2", {503, 27, 138, 24}},
                     {"Edit3", {174, 131, 138, 24}},
                     {"Edit4", {503, 129, 138, 29}},
                     {"Button1", {538, 182, 103, 45}}}},
        // 144 dpi: the window font is [16.5] = 17 px; its "0" measures 19 here.
        DensityCase{"at144dpi",
                    144,
                    {{17, 19}, {22, 25}},
                    17,
                    19,
                    22,
                    {793, 290},
                    {{"Edit1", {206, 33, 165, 27}},
                     {"Edit2", {597, 33, 164, 27}},
                     {"Edit3", {206, 156, 165, 27}},
                     {"Edit4", {597, 153, 164, 33}},
                     {"Button1", {639, 216, 122, 54}}}},
        // A density whose window font still measures 14: nothing is scaled, but the controls
        // still size themselves by what the platform measures.
        DensityCase{"at100dpiMeasuring14",
                    100,
                    {{11, 14}, {16, 18}},
                    11,
                    14,
                    16,
                    {584, 214},
                    {{"Label1", {26, 26, 98, 18}},
                     {"Edit1", {152, 24, 121, 22}},
                     {"Edit4", {440, 113, 121, 26}},
                     {"Button1", {471, 159, 90, 40}}}},
        // At 110 dpi the window font becomes [12.6] = 13 px, and its "0" still measures 14
        // here: nothing is scaled, yet the fields that take the window font take the 13-px one.
        DensityCase{"at110dpiMeasuring14",
                    110,
                    {{13, 14}, {16, 18}},
                    13,
                    14,
                    16,
                    {584, 214},
                    {{"Label1", {26, 26, 98, 18}},
                     {"Edit1", {152, 24, 121, 22}},
                     {"Edit3", {152, 115, 121, 22}},
                     {"Edit4", {440, 113, 121, 26}},
                     {"Button1", {471, 159, 90, 40}}}}),
    [](const testing::TestParamInfo<DensityCase>& info) { return std::string(info.param.name); });

TEST(SelfSizing, FieldsAreALineAndTheirBorderHigh) {
    EXPECT_EQ(SelfSizedFieldHeight(16), 24);
    EXPECT_EQ(SelfSizedFieldHeight(14), 22);
}

// What each kind of control becomes once placed in a font, here one whose characters are 6 pixels
// wide and whose line is its height plus 3: a label fits its caption, a field a line and its
// border, and a button keeps what it was given.
TEST(SelfSizing, EachKindFromItsPlaceAndFont) {
    class SixWide : public TextMeasures {
      public:
        Size TextExtent(const FontDefinition& font, std::u16string_view text) const override {
            return {static_cast<int>(text.size()) * 6, font.PixelHeight + 3};
        }
    } measures;
    const FontDefinition font{u"Arial", 20, false};
    const Rect placed{10, 20, 100, 30};
    EXPECT_EQ(SelfSizedBounds(ControlKind::Label, placed, font, u"Primeiro", measures),
              (Rect{10, 20, 48, 23}));
    EXPECT_EQ(SelfSizedBounds(ControlKind::Edit, placed, font, u"a longer text", measures),
              (Rect{10, 20, 100, 31}));
    EXPECT_EQ(SelfSizedBounds(ControlKind::Button, placed, font, u"Calcular", measures), placed);
}
