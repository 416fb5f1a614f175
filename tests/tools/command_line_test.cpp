// pendulix-cli as a shell user meets it: its answers, its options, and its exit statuses, failed
// writes and reads included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_process.h"

namespace pendulix {
namespace {

using Arguments = std::vector<std::string>;

// Runs the program once per argument list and compares what a shell would see: standard output,
// standard error and exit status. The statuses follow one scheme: 0 for an answer, 1 for a
// calculation, read or write that failed, 2 for wrong usage. Tables of cases drive most tests, and
// each run is a fresh process, so their order does not matter. This line is looked for on standard
// error after wrong usage and at the start of standard output for help.
constexpr const char* UsageLine = "Usage: pendulix-cli [--] A B C";

Arguments AfterDashes(const Arguments& arguments) {
    Arguments all{"--"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}

// Strings are printed in quotes, so an empty argument or one with blanks stays visible in a
// failure message.
std::string Shown(const Arguments& arguments) {
    return testing::PrintToString(arguments);
}

// The values are A, B and C of B × C ÷ A: -2, 3 and 4 give 12 ÷ -2 = -6.00, which also shows that
// a single leading dash is a value and no option. In the last case 1e4000 × 1e1000 is 1e5000,
// beyond the largest extended real of about 1.19E4932.
TEST(CommandLine, CalculatesReportsAndExplainsItsUsage) {
    const struct {
        Arguments arguments;
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {{"4", "1500", "3000"}, 0, "1,125,000.00\n", ""},
        {{"-2", "3", "4"}, 0, "-6.00\n", ""},
        {{"1", "1000000000000000000", "1"}, 0, "1E18\n", ""},
        {{"0", "5", "2"}, 1, "", "Floating point division by zero.\n"},
        {{"abc", "1", "1"}, 1, "", "'abc' is not a valid floating point value.\n"},
        {{"", "5", "2"}, 1, "", "'' is not a valid floating point value.\n"},
        {{" 1,5 ", "1", "1"}, 1, "", "' 1,5 ' is not a valid floating point value.\n"},
        {{"1", "1e4000", "1e1000"}, 1, "", "Floating point overflow.\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        // A leading "--" must change nothing on standard output; for the failing cases both sides
        // are empty.
        EXPECT_EQ(RunCli(AfterDashes(c.arguments)).out, run.out) << Shown(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << Shown(c.arguments);
        EXPECT_EQ(run.out, c.out) << Shown(c.arguments);
        EXPECT_EQ(run.err, c.err) << Shown(c.arguments);
    }
    // Wrong counts of values, and "--jsonl" together with values. After "--" the word "--jsonl" is
    // itself a value, so that list has one value where three are needed.
    for (const Arguments& wrong :
         {Arguments{}, Arguments{"1", "2"}, Arguments{"1", "2", "3", "4"},
          Arguments{"--jsonl", "1", "2", "3"}, Arguments{"--", "--jsonl"}}) {
        const CliRun run = RunCli(wrong);
        EXPECT_EQ(run.exitCode, 2) << Shown(wrong);
        EXPECT_EQ(run.out, "") << Shown(wrong);
        EXPECT_NE(run.err.find(UsageLine), std::string::npos) << Shown(wrong);
    }
}

TEST(CommandLine, AnswersTheUsualOptions) {
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("pendulix-cli ") + PENDULIX_VERSION + "\n");

    // What the help must tell: the scientific form, the locale rule and the exit statuses.
    for (const Arguments& help :
         {Arguments{"--help"}, Arguments{"-h"}, Arguments{"4", "--help", "3"}}) {
        // Help wins wherever it stands among the arguments: "4 --help 3" has only two values, yet
        // exits with 0.
        const CliRun run = RunCli(help);
        EXPECT_EQ(run.exitCode, 0) << Shown(help);
        // Position 0 means the text begins with the usage line.
        EXPECT_EQ(run.out.find(UsageLine), 0u) << Shown(help);
        for (const char* topic :
             {"10^18", "set and not empty", "Exit status", "2  wrong usage", "16777216 bytes"})
            EXPECT_NE(run.out.find(topic), std::string::npos) << Shown(help) << ": " << topic;
    }

    // Any argument of two dashes before "--" is an option; a value never starts so.
    for (const char* option : {"--x", "--jsonl=1", "--verbose"}) {
        // The three values before the option would make a complete calculation, but the empty
        // output shows that none is answered.
        const CliRun run = RunCli({"4", "1500", "3000", option});
        EXPECT_EQ(run.exitCode, 2) << option;
        EXPECT_EQ(run.out, "") << option;
        EXPECT_EQ(run.err, std::string("pendulix-cli: unrecognised option '") + option +
                               "'\nTry 'pendulix-cli --help'.\n");
    }
    const CliRun afterOptions = RunCli({"--", "--x", "1", "1"});
    // Status 1 and not 2: "--x" was taken as the value A and failed as a number.
    EXPECT_EQ(afterOptions.exitCode, 1);
    EXPECT_EQ(afterOptions.err, "'--x' is not a valid floating point value.\n");
}

// A result that never reached its file is a failure, whichever mode wrote it.
TEST(CommandLine, AFailedWriteIsReportedAndFails) {
    const std::string writeError = "pendulix-cli: write error: No space left on device\n";
    // Every write to /dev/full fails for lack of space. The empty first field leaves standard
    // input as RunCli provides it.
    const CliFiles fullDevice{"", "/dev/full"};
    const struct {
        Arguments arguments;
        std::string input;
    } cases[] = {
        {{"4", "1500", "3000"}, ""},
        {{"--jsonl"},
         "{\"op\":\"separators\"}\n{\"op\":\"calc\",\"a\":\"1\",\"b\":\"1\",\"c\":\"1\"}\n"},
        {{"--help"}, ""},
        {{"--version"}, ""},
    };
    for (const auto& c : cases) {
        // The nullopt lets the child inherit the test's whole environment.
        const CliRun run = RunCli(c.arguments, c.input, std::nullopt, fullDevice);
        EXPECT_EQ(run.exitCode, 1) << Shown(c.arguments);
        EXPECT_EQ(run.err, writeError) << Shown(c.arguments);
    }
    // A failed calculation keeps its own status and message; it wrote nothing to fail.
    const CliRun failed = RunCli({"0", "5", "2"}, "", std::nullopt, fullDevice);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "Floating point division by zero.\n");
}

TEST(CommandLine, AFailedReadIsReportedAndFails) {
    // A directory opens for reading, but reading it fails.
    const CliRun run = RunCli({"--jsonl"}, "", std::nullopt,
                              {std::filesystem::temp_directory_path().string(), ""});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    // Position 0 from rfind means "starts with"; the system's reason after it is not compared.
    EXPECT_EQ(run.err.rfind("pendulix-cli: read error", 0), 0u) << run.err;
}

}  // namespace
}  // namespace pendulix
