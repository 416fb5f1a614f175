// pendulix-cli as a shell user meets it: its answers, its options, and its exit statuses, failed
// writes and reads included.
#include <gtest/gtest.h>

#include <string>

#include "cli_process.h"

namespace pendulix {
namespace {

constexpr const char* UsageLine = "Usage: pendulix-cli [--] A B C";

TEST(CommandLine, CalculatesReportsAndExplainsItsUsage) {
    const struct {
        const char* arguments;
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {"4 1500 3000", 0, "1,125,000.00\n", ""},
        {"-2 3 4", 0, "-6.00\n", ""},
        {"1 1000000000000000000 1", 0, "1E18\n", ""},
        {"0 5 2", 1, "", "Floating point division by zero.\n"},
        {"abc 1 1", 1, "", "'abc' is not a valid floating point value.\n"},
        {"'' 5 2", 1, "", "'' is not a valid floating point value.\n"},
        {"' 1,5 ' 1 1", 1, "", "' 1,5 ' is not a valid floating point value.\n"},
        {"1 1e4000 1e1000", 1, "", "Floating point overflow.\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(RunCli(std::string("-- ") + c.arguments).out, run.out) << c.arguments;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        EXPECT_EQ(run.out, c.out) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
    }
    for (const char* wrong : {"", "1 2", "1 2 3 4", "--jsonl 1 2 3", "-- --jsonl"}) {
        const CliRun run = RunCli(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong;
        EXPECT_EQ(run.out, "") << wrong;
        EXPECT_NE(run.err.find(UsageLine), std::string::npos) << wrong;
    }
}

TEST(CommandLine, AnswersTheUsualOptions) {
    const CliRun version = RunCli("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("pendulix-cli ") + PENDULIX_VERSION + "\n");

    // What the help must tell: the scientific form, the locale rule and the exit statuses.
    for (const char* help : {"--help", "-h", "4 --help 3"}) {
        const CliRun run = RunCli(help);
        EXPECT_EQ(run.exitCode, 0) << help;
        EXPECT_EQ(run.out.find(UsageLine), 0u) << help;
        for (const char* topic : {"10^18", "set and not empty", "Exit status", "2  wrong usage"})
            EXPECT_NE(run.out.find(topic), std::string::npos) << help << ": " << topic;
    }

    // Any argument of two dashes before "--" is an option; a value never starts so.
    for (const char* option : {"--x", "--jsonl=1", "--verbose"}) {
        const CliRun run = RunCli(std::string("4 1500 3000 ") + option);
        EXPECT_EQ(run.exitCode, 2) << option;
        EXPECT_EQ(run.out, "") << option;
        EXPECT_EQ(run.err, std::string("pendulix-cli: unrecognised option '") + option +
                               "'\nTry 'pendulix-cli --help'.\n");
    }
    const CliRun afterOptions = RunCli("-- --x 1 1");
    EXPECT_EQ(afterOptions.exitCode, 1);
    EXPECT_EQ(afterOptions.err, "'--x' is not a valid floating point value.\n");
}

// A result that never reached its file is a failure, whichever mode wrote it.
TEST(CommandLine, AFailedWriteIsReportedAndFails) {
    const std::string writeError = "pendulix-cli: write error: No space left on device\n";
    const CliFiles fullDevice{"", "/dev/full"};
    const struct {
        const char* arguments;
        std::string input;
    } cases[] = {
        {"4 1500 3000", ""},
        {"--jsonl",
         "{\"op\":\"separators\"}\n{\"op\":\"calc\",\"a\":\"1\",\"b\":\"1\",\"c\":\"1\"}\n"},
        {"--help", ""},
        {"--version", ""},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments, c.input, fullDevice);
        EXPECT_EQ(run.exitCode, 1) << c.arguments;
        EXPECT_EQ(run.err, writeError) << c.arguments;
    }
    // A failed calculation keeps its own status and message; it wrote nothing to fail.
    const CliRun failed = RunCli("0 5 2", "", fullDevice);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "Floating point division by zero.\n");
}

TEST(CommandLine, AFailedReadIsReportedAndFails) {
    // A directory opens for reading, but reading it fails.
    const CliRun run = RunCli("--jsonl", "", {std::filesystem::temp_directory_path().string(), ""});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("pendulix-cli: read error", 0), 0u) << run.err;
}

}  // namespace
}  // namespace pendulix
