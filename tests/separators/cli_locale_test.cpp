// pendulix-cli started as a separate process with only the environment a case gives it (and the
// test LOCPATH), the way a user's shell starts it.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each case starts the program once through RunCli and compares its standard output, standard
// error and exit code exactly with the expected ones. RunCli turns the case's strings into
// null-terminated argument and environment arrays, connects temporary files to the child's three
// standard streams, waits for it to end, then reads the files back into an Outcome. The cases
// share no state; they differ in the locale variables, the arguments and the input, so a wrong
// choice of marks shows in the text.
struct Outcome {
    std::string out;
    std::string err;
    // Stays -1 when the child was not started or was ended by a signal, which no real exit status
    // (0 to 255) can be mistaken for.
    int exitCode = -1;
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Null when the system cannot create the file, so callers check before use; the file disappears
// when it is closed.
File TemporaryFile() {
    return File(std::tmpfile(), &std::fclose);
}

std::string Contents(std::FILE* file) {
    // The child wrote through a duplicate of this descriptor, which shares its offset, so reading
    // has to go back to the start first.
    std::rewind(file);
    std::string text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, n);
    return text;
}

Outcome RunCli(const std::vector<std::string>& environment, const std::vector<std::string>& args,
               const std::string& input) {
    std::vector<std::string> envStrings = environment;
    // The sanitizers' options pass too, so that a sanitizer build can run these tests, and the leak
    // checker learns of glibc's own leak when LOCPATH is set (lsan.supp).
    for (const char* inherited : {"LOCPATH", "ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        // A variable the test itself lacks is left out, not passed on as empty.
        if (const char* value = std::getenv(inherited))
            envStrings.push_back(std::string(inherited) + '=' + value);
    }
    const char* leakOptions = std::getenv("LSAN_OPTIONS");
    // Added for every case, so even an empty `environment` gives the child this one variable.
    // Options the test inherited follow after a colon: with "verbosity=1" the value ends in
    // ":verbosity=1".
    envStrings.push_back(std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=") +
                         LSAN_SUPPRESSIONS + (leakOptions ? std::string(":") + leakOptions : ""));
    std::vector<char*> envp;
    // The pointers lead into the strings of envStrings, so nothing may be added to that vector
    // from here until the child has started.
    for (std::string& entry : envStrings)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    // The program's path comes first, as argv[0], and posix_spawn takes it as a path without
    // searching PATH.
    std::vector<std::string> argStrings{PENDULIX_CLI};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStrings)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // Files rather than pipes: the child can write any amount while nobody reads, so waiting for
    // it first cannot deadlock.
    const File in = TemporaryFile(), out = TemporaryFile(), err = TemporaryFile();
    if (!in || !out || !err) {
        ADD_FAILURE() << "no temporary files";
        return {};
    }
    std::fwrite(input.data(), 1, input.size(), in.get());
    // The flush moves the buffered input into the file, and the rewind puts the shared offset back
    // to 0; without it the child would start at the end and read nothing.
    std::fflush(in.get());
    std::rewind(in.get());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(in.get()), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), STDERR_FILENO);
    pid_t child = 0;
    const int spawnError =
        posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, and there is then no child to wait for.
    if (spawnError != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return {};
    }

    int status = 0;
    // The output is complete only once the child has ended, so the wait comes before Contents.
    waitpid(child, &status, 0);
    return {Contents(out.get()), Contents(err.get()), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

struct CliCase {
    const char* label;
    std::vector<std::string> environment;
    std::vector<std::string> args;
    std::string input;
    std::string expectedOut;
    std::string expectedErr;
    int expectedExitCode;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
// bytes of the case.
void PrintTo(const CliCase& c, std::ostream* out) {
    *out << c.label;
}

class CliInLocaleTest : public testing::TestWithParam<CliCase> {};

TEST_P(CliInLocaleTest, AnswersWithTheMarksOfTheChosenLocale) {
    const CliCase& c = GetParam();
    const Outcome outcome = RunCli(c.environment, c.args, c.input);
    EXPECT_EQ(outcome.out, c.expectedOut);
    EXPECT_EQ(outcome.err, c.expectedErr);
    EXPECT_EQ(outcome.exitCode, c.expectedExitCode);
}

std::string Line(std::string_view text) {
    return std::string(text) + '\n';
}

const std::vector<std::string> Brazilian{"LC_ALL=pt_BR.UTF-8"};
// 1500 × 3000 ÷ 4 = 1125000, a result long enough to show the grouping mark twice and the decimal
// mark once.
const std::vector<std::string> Calculation{"4", "1500", "3000"};
// Tells the two conventions apart: with '.' as decimal mark "1.000" is 1 and the result is 1.00,
// with ',' it is no number at all.
const std::vector<std::string> ThousandWithDot{"1", "1.000", "1"};
const std::vector<std::string> JsonLines{"--jsonl"};
const std::string SeparatorsRequest = Line(R"({"op":"separators"})");
const std::string CalcRequest = Line(R"({"op":"calc","a":"4","b":"1500","c":"3000"})");

// The label becomes part of the test's name, so it must be unique and hold only letters and
// digits. A missing locale is reported on standard error yet the exit code stays 0, and in JSON
// Lines mode the report stays out of the answers.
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
