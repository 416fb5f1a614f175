// pendulix-cli started as a separate process with only the environment a case gives it (and the
// test LOCPATH), the way a user's shell starts it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_process.h"

namespace pendulix {
namespace {

// One run of the tool and all it must yield. Both outputs are compared whole, final newline
// included, so an empty expectedErr asserts that nothing was printed there. A warning on standard
// error can go with exit code 0, as the missing-locale cases show.
struct CliCase {
    const char* label;
    std::vector<std::string> environment;
    std::vector<std::string> args;
    std::string input;
    std::string expectedOut;
    std::string expectedErr;
    int expectedExitCode;
};

// GoogleTest finds this through the namespace of CliCase, so it has to stay beside the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const CliCase& c, std::ostream* out) {
    *out << c.label;
}

class CliInLocaleTest : public testing::TestWithParam<CliCase> {};

TEST_P(CliInLocaleTest, AnswersWithTheMarksOfTheChosenLocale) {
    const CliCase& c = GetParam();
    const CliRun run = RunCli(c.args, c.input, c.environment);
    EXPECT_EQ(run.out, c.expectedOut);
    EXPECT_EQ(run.err, c.expectedErr);
    EXPECT_EQ(run.exitCode, c.expectedExitCode);
}

std::string Line(std::string_view text) {
    return std::string(text) + '\n';
}

const std::vector<std::string> Brazilian{"LC_ALL=pt_BR.UTF-8"};
// A, B and C on the command line: 1500 × 3000 ÷ 4 = 1125000, large enough to show both grouping
// marks and the decimal mark.
const std::vector<std::string> Calculation{"4", "1500", "3000"};
// B tells which marks are in force when reading. With a dot as decimal mark it is 1 and the answer
// is 1.00; with a comma the dot is only a grouping mark, which entry text may not contain, so the
// run fails.
const std::vector<std::string> ThousandWithDot{"1", "1.000", "1"};
const std::vector<std::string> JsonLines{"--jsonl"};
const std::string SeparatorsRequest = Line(R"({"op":"separators"})");
// Names no marks, so the answer has to be written with those of the locale.
const std::string CalcRequest = Line(R"({"op":"calc","a":"4","b":"1500","c":"3000"})");

// Each label becomes part of a test name, so it must be unique and made of letters and digits. The
// cases set LC_ALL, LC_NUMERIC and LANG one at a time, then all three to empty strings, which has
// to act like setting none. An unavailable locale still answers and exits with 0, whereas a
// rejected number exits with 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliInLocaleTest,
    testing::Values(
        CliCase{"Brazilian", Brazilian, Calculation, "", Line("1.125.000,00"), "", 0},
        CliCase{"NoLocaleChosen", {}, Calculation, "", Line("1,125,000.00"), "", 0},
        CliCase{"LangAlone", {"LANG=pt_BR.UTF-8"}, Calculation, "", Line("1.125.000,00"), "", 0},
        CliCase{"BrazilianRejectsDotAsDecimalMark", Brazilian, ThousandWithDot, "", "",
                Line("'1.000' is not a valid floating point value."), 1},
        CliCase{"JsonLinesInBrazilian", Brazilian, JsonLines, SeparatorsRequest + CalcRequest,
                Line(R"({"ok":true,"decimal":",","grouping":"."})") +
                    Line(R"({"ok":true,"text":"1.125.000,00"})"),
                "", 0},
        CliCase{"JsonLinesEmptyGroupingIsNul",
                {"LC_NUMERIC=xx_EmptyGrouping.UTF-8"},
                JsonLines,
                SeparatorsRequest,
                Line(R"({"ok":true,"decimal":",","grouping":"\u0000"})"),
                "",
                0},
        // A chosen locale the system does not have: the default marks, which the user is told.
        CliCase{"MissingLocaleIsNamed",
                {"LC_ALL=xx_Nowhere.UTF-8"},
                ThousandWithDot,
                "",
                Line("1.00"),
                Line("pendulix-cli: locale 'xx_Nowhere.UTF-8' is not available; using '.' and ','"),
                0},
        CliCase{"JsonLinesMissingLocaleIsNamed",
                {"LANG=xx_Nowhere"},
                JsonLines,
                SeparatorsRequest + CalcRequest,
                Line(R"({"ok":true,"decimal":".","grouping":","})") +
                    Line(R"({"ok":true,"text":"1,125,000.00"})"),
                Line("pendulix-cli: locale 'xx_Nowhere' is not available; using '.' and ','"),
                0},
        CliCase{"EmptyVariablesChooseNothing",
                {"LC_ALL=", "LC_NUMERIC=", "LANG="},
                Calculation,
                "",
                Line("1,125,000.00"),
                "",
                0},
        CliCase{"JsonLinesNoBreakSpaceInLatin1",
                {"LC_ALL=xx_NoBreakSpace.ISO-8859-1"},
                JsonLines,
                SeparatorsRequest,
                Line(R"({"ok":true,"decimal":",","grouping":"\u00A0"})"),
                "",
                0}),
    [](const testing::TestParamInfo<CliCase>& info) { return info.param.label; });

}  // namespace
}  // namespace pendulix
