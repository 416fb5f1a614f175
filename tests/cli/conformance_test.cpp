// The engine cases computed by two independent exact models, answered by the real
// `pendulix-cli --jsonl`: every answer must equal the expected one as a JSON value.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_process.h"

namespace pendulix {
namespace {

using nlohmann::json;

class Conformance : public testing::TestWithParam<const char*> {};

// Sends all requests of one file through a single process, then pairs answers with cases by
// position alone. One missing or extra answer therefore shifts every later comparison.
TEST_P(Conformance, EveryAnswerMatches) {
    std::istringstream cases(
        ReadFile(std::filesystem::path(PENDULIX_CONFORMANCE_DIR) / GetParam()));
    std::vector<json> expected;
    std::string requests, line;
    while (std::getline(cases, line)) {
        const json entry = json::parse(line);
        // dump() without an indent writes no raw line breaks, which keeps each request on one
        // line.
        requests += entry.at("request").dump() + "\n";
        expected.push_back(entry);
    }
    // With no cases the loop below would compare nothing and pass.
    ASSERT_FALSE(expected.empty());

    const CliRun run = RunCli({"--jsonl"}, requests);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream answers(run.out);
    std::size_t index = 0, mismatches = 0;
    while (std::getline(answers, line)) {
        // Has to come before the indexing on the next line, which would otherwise run past the
        // end.
        ASSERT_LT(index, expected.size()) << "more answers than requests";
        const json& entry = expected[index++];
        // The counter sits behind the inequality, so it counts every mismatch while only the first
        // ten are printed.
        if (json::parse(line) != entry.at("expect") && ++mismatches <= 10) {
            ADD_FAILURE() << entry.at("tag") << ": " << entry.at("request").dump().substr(0, 300)
                          << "\n  expected " << entry.at("expect").dump().substr(0, 300)
                          << "\n  answered " << line.substr(0, 300);
        }
    }
    EXPECT_EQ(index, expected.size()) << "one answer line per request line";
    EXPECT_EQ(mismatches, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Conformance,
                         testing::Values("parse.jsonl", "format.jsonl", "calc.jsonl"),
                         [](const auto& info) {
                             // Drops the extension because a test name may not contain a dot:
                             // "parse.jsonl" becomes "parse".
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace pendulix
