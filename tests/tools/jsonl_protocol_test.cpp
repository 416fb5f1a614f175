#include "jsonl_protocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_process.h"

namespace pendulix {
namespace {

using nlohmann::json;
using tools::AnswerRequestLine;
using tools::MaxRequestLineBytes;

std::string Answer(std::string_view line) {
    return AnswerRequestLine(line, DefaultNumberSeparators);
}

TEST(JsonlProtocol, UnreadableRequestsGetABadRequestAnswer) {
    const char* requests[] = {
        "",
        "not json",
        "{\"op\":\"parse\",\"text\":\"1\"",  // cut short
        "[1,2,3]",
        "{\"text\":\"1\",\"decimal\":\".\"}",               // no op
        "{\"op\":\"sum\",\"a\":\"1\"}",                     // unknown op
        "{\"op\":\"parse\",\"decimal\":\".\"}",             // no text
        "{\"op\":\"parse\",\"text\":1,\"decimal\":\".\"}",  // text not a string
        "{\"op\":\"parse\",\"text\":\"1\",\"decimal\":\"\"}",
        "{\"op\":\"parse\",\"text\":\"1\",\"decimal\":\"..\"}",
        "{\"op\":\"parse\",\"text\":\"1\",\"decimal\":\"\\ud83d\\ude00\"}",  // two code units
        "{\"op\":\"format\",\"hex\":\"3FFF8000000000000000\",\"decimal\":\".\",\"grouping\":\",\"}",
        "{\"op\":\"format\",\"hex\":\"3FFF "
        "80000000000000GG\",\"decimal\":\".\",\"grouping\":\",\"}",
        "{\"op\":\"format\",\"hex\":\"+3FF "
        "8000000000000000\",\"decimal\":\".\",\"grouping\":\",\"}",
        "{\"op\":\"calc\",\"a\":\"1\",\"b\":\"2\"}",
        "{\"op\":\"parse\",\"text\":\"\xff\xfe\",\"decimal\":\".\"}",  // not UTF-8
    };
    for (const char* request : requests) {
        const json answer = json::parse(Answer(request));
        EXPECT_EQ(answer.at("ok"), false) << request;
        EXPECT_EQ(answer.at("error"), "BadRequest") << request;
        EXPECT_TRUE(answer.at("message").is_string()) << request;
    }
}

TEST(JsonlProtocol, ABadRequestQuotesOnlyAShortHeadOfWhatItCouldNotRead) {
    const std::string digits(1 << 20, '7');
    const std::string requests[] = {
        "{\"op\":\"parse\",\"text\":\"" + digits,                        // a string never closed
        "{\"op\":\"parse\",\"text\":\"" + digits + "\x01\"}",            // a raw control character
        "{\"op\":\"" + digits + "\",\"text\":\"1\",\"decimal\":\".\"}",  // an unknown op
    };
    for (const std::string& request : requests) {
        const json answer = json::parse(Answer(request));
        const std::string message = answer.at("message");
        EXPECT_EQ(answer.at("error"), "BadRequest") << message;
        EXPECT_LT(message.size(), 300u) << message;
        EXPECT_NE(message.find("7777777777"), std::string::npos) << message;  // the head is there
        EXPECT_NE(message.find("\u2026"), std::string::npos) << message;
    }
    // A short quote is left whole.
    EXPECT_EQ(json::parse(Answer(R"({"op":"sum"})")).at("message"), "unknown op \"sum\"");
}

std::vector<json> AnswersTo(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    tools::AnswerRequestLines(in, out, [] { return DefaultNumberSeparators; });
    std::vector<json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        answers.push_back(json::parse(line));
    return answers;
}

TEST(JsonlProtocol, ALineOverTheLimitGetsOneAnswerAndTheNextLineIsAnsweredAsUsual) {
    const std::string tooLong = "request line longer than 16777216 bytes";
    const std::string next = "{\"op\":\"calc\",\"a\":\"4\",\"b\":\"1500\",\"c\":\"3000\"}\n";
    const struct {
        std::string line;
        bool overTheLimit;
    } cases[] = {
        {std::string(MaxRequestLineBytes, ' '), false},
        {std::string(MaxRequestLineBytes, ' ') + "\r", false},  // the return is no part of it
        {std::string(MaxRequestLineBytes + 1, ' '), true},
        {std::string(MaxRequestLineBytes, ' ') + "\r\r", true},
        {std::string(3 * MaxRequestLineBytes, '[') + "\r", true},
    };
    for (const auto& c : cases) {
        const std::vector<json> answers = AnswersTo(c.line + "\n" + next);
        ASSERT_EQ(answers.size(), 2u) << c.line.size();
        EXPECT_EQ(answers[0].at("error"), "BadRequest") << c.line.size();
        EXPECT_EQ(answers[0].at("message") == tooLong, c.overTheLimit) << c.line.size();
        EXPECT_EQ(answers[1].at("text"), "1,125,000.00") << c.line.size();
    }
    // The last line needs no line break, whatever its length.
    EXPECT_EQ(AnswersTo(std::string(MaxRequestLineBytes + 1, '7')).at(0).at("message"), tooLong);
}

TEST(JsonlProtocol, CarriesEveryCodeUnitThroughUnchanged) {
    // A lone surrogate in the text comes back, escaped, in the message that quotes it.
    EXPECT_EQ(
        Answer(R"({"op":"parse","text":"1\ud800","decimal":"."})"),
        R"({"ok":false,"error":"EConvertError","message":"'1\uD800' is not a valid floating point value"})");
    EXPECT_EQ(
        Answer(R"({"op":"parse","text":"\udc00\ud83d\ude00","decimal":"."})"),
        R"({"ok":false,"error":"EConvertError","message":"'\uDC00\uD83D\uDE00' is not a valid floating point value"})");
    // A character from the very top of plane 16, typed raw or escaped, stays itself.
    EXPECT_EQ(
        Answer("{\"op\":\"parse\",\"text\":\"\xF4\x8F\xA0\x80\\udbfe\\udc01\",\"decimal\":\".\"}"),
        R"({"ok":false,"error":"EConvertError","message":"'\uDBFE\uDC00\uDBFE\uDC01' is not a valid floating point value"})");
    // Marks may be a lone surrogate or U+0000, and come back as given.
    EXPECT_EQ(Answer(R"({"op":"parse","text":"1\ud8002","decimal":"\ud800"})"),
              R"({"ok":true,"hex":"3FFF 999999999999999A"})");  // 1.2
    EXPECT_EQ(
        Answer(
            R"({"op":"calc","a":"1","b":"1234","c":"1","decimal":"\u0000","grouping":"\udfff"})"),
        R"({"ok":true,"text":"1\uDFFF234\u000000"})");
}

TEST(JsonlProtocol, AnswersEachOp) {
    EXPECT_EQ(Answer(R"({"op":"parse","text":"0.1","decimal":"."})"),
              R"({"ok":true,"hex":"3FFB CCCCCCCCCCCCCCCD"})");
    EXPECT_EQ(
        Answer(R"({"op":"format","hex":"fffe ffffffffffffffff","decimal":",","grouping":"."})"),
        R"({"ok":true,"text":"-1,18973149535723E4932"})");
    EXPECT_EQ(Answer(R"({"op":"calc","a":"0","b":"5","c":"2","decimal":".","grouping":","})"),
              R"({"ok":false,"error":"EZeroDivide","message":"Floating point division by zero"})");
    // Marks a calc request leaves out are the marks in force.
    EXPECT_EQ(AnswerRequestLine(R"({"op":"calc","a":"4","b":"1500","c":"3000"})",
                                {.DecimalMark = u',', .GroupingMark = u'.'}),
              R"({"ok":true,"text":"1.125.000,00"})");
}

TEST(JsonlProtocol, TheRealToolAnswersOneLinePerLineWhateverItReads) {
    const std::string megabyteOfDigits(4 << 20, '7');
    const std::string input =
        "garbage\n\n{\"op\":\"parse\",\"text\":\"" + megabyteOfDigits +
        "\",\"decimal\":\".\"}\r\n{\"op\":\"calc\",\"a\":\"4\",\"b\":\"1500\",\"c\":\"3000\","
        "\"decimal\":\".\",\"grouping\":\",\"}\n[[[[[[[[[[[[[[[[[[[[\n\x01\x02\xff\n";
    const CliRun run = RunCli({"--jsonl"}, input);
    EXPECT_EQ(run.exitCode, 0);
    std::istringstream lines(run.out);
    std::vector<json> answers;
    for (std::string line; std::getline(lines, line);)
        answers.push_back(json::parse(line));
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[0].at("error"), "BadRequest");
    EXPECT_EQ(answers[1].at("error"), "BadRequest");
    EXPECT_EQ(answers[2].at("error"), "EConvertError");  // the digits overflow
    EXPECT_EQ(answers[2].at("message").get<std::string>().size(), megabyteOfDigits.size() + 38);
    EXPECT_EQ(answers[3].at("text"), "1,125,000.00");
    EXPECT_EQ(answers[4].at("error"), "BadRequest");
    EXPECT_EQ(answers[5].at("error"), "BadRequest");
}

// A file of `count` copies of `byte`, then a line break and `after`, written a piece at a time so
// that the test itself stays small.
std::filesystem::path LineOfBytes(std::size_t count, char byte, const std::string& after) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pendulix-long-line-" + std::to_string(getpid()));
    std::ofstream file(path, std::ios::binary);
    const std::string piece(1 << 20, byte);
    for (std::size_t left = count; left > 0; left -= std::min(left, piece.size()))
        file.write(piece.data(), static_cast<std::streamsize>(std::min(left, piece.size())));
    file << '\n' << after;
    return path;
}

// One bad line from whatever feeds the tool costs a bounded amount of memory, and is answered in a
// few words: a line of 200 MB once took 2.5 GB and was echoed back whole.
TEST(JsonlProtocol, TheRealToolStaysWithinItsMemoryWhateverOneLineHolds) {
    const std::string valid = "{\"op\":\"calc\",\"a\":\"4\",\"b\":\"1500\",\"c\":\"3000\"}\n";
    const struct {
        std::size_t length;
        char byte;
    } lines[] = {
        {200'000'000, '7'},          // far over the limit
        {MaxRequestLineBytes, '7'},  // the longest line answered: a number too long to hold,
        {MaxRequestLineBytes, '['},  // ... and arrays nested 16 million deep
    };
    for (const auto& line : lines) {
        const std::filesystem::path input = LineOfBytes(line.length, line.byte, valid);
        const CliRun run = RunCli({"--jsonl"}, "", std::nullopt, {input.string(), ""});
        std::filesystem::remove(input);
        const std::string shown = std::to_string(line.length) + " x " + line.byte;
        EXPECT_EQ(run.exitCode, 0) << shown;
        std::istringstream out(run.out);
        std::vector<std::string> answers;
        for (std::string answer; std::getline(out, answer);) {
            EXPECT_LT(answer.size(), 1024u) << shown;
            answers.push_back(answer);
        }
        ASSERT_EQ(answers.size(), 2u) << shown;
        EXPECT_EQ(json::parse(answers[0]).at("error"), "BadRequest") << shown;
        EXPECT_EQ(json::parse(answers[1]).at("text"), "1,125,000.00") << shown;
#if !defined(PENDULIX_SANITIZED)
        // Wine's own memory and a sanitizer's shadow would be counted too.
        if (std::getenv("PENDULIX_CLI_COMMAND") == nullptr) {
            const long boundKiB = 12 * static_cast<long>(MaxRequestLineBytes / 1024);
            EXPECT_LT(run.peakMemoryKiB, boundKiB) << shown;
            std::cout << "peak memory for a line of " << shown << ": " << run.peakMemoryKiB
                      << " KiB\n";
        }
#endif
    }
}

}  // namespace
}  // namespace pendulix
