/*
 * Checks the JSON Lines protocol at two levels: single request lines handed straight to the
 * answering function, and a whole stream sent through the real process. Well-formed answers are
 * mostly compared as exact text, because escaping and key order are part of what is checked and a
 * JSON library may refuse lone surrogates. Rejected requests are parsed instead, since only their
 * error class and the presence of a message are fixed.
 */
#include "jsonl_protocol.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_process.h"

namespace pendulix {
namespace {

using cli::AnswerRequestLine;
using nlohmann::json;

// The default marks stand in for the marks in force; requests that name their own override them.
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
    // json::parse throws if an answer is not itself valid JSON, so even the replies to broken
    // input must be well-formed.
    for (const char* request : requests) {
        const json answer = json::parse(Answer(request));
        EXPECT_EQ(answer.at("ok"), false) << request;
        EXPECT_EQ(answer.at("error"), "BadRequest") << request;
        EXPECT_TRUE(answer.at("message").is_string()) << request;
    }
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
    // The hex digits may be lower case. This is the negative finite number of greatest magnitude,
    // written with 15 significant digits and an exponent, so the grouping mark does not appear.
    EXPECT_EQ(
        Answer(R"({"op":"format","hex":"fffe ffffffffffffffff","decimal":",","grouping":"."})"),
        R"({"ok":true,"text":"-1,18973149535723E4932"})");
    // The product 5 × 2 = 10 is divided by zero; a failed calculation comes back as an answer line
    // with the error's class name.
    EXPECT_EQ(Answer(R"({"op":"calc","a":"0","b":"5","c":"2","decimal":".","grouping":","})"),
              R"({"ok":false,"error":"EZeroDivide","message":"Floating point division by zero"})");
    // Marks a calc request leaves out are the marks in force.
    EXPECT_EQ(AnswerRequestLine(R"({"op":"calc","a":"4","b":"1500","c":"3000"})",
                                {.DecimalMark = u',', .GroupingMark = u'.'}),
              R"({"ok":true,"text":"1.125.000,00"})");
}

TEST(JsonlProtocol, TheRealToolAnswersOneLinePerLineWhateverItReads) {
    // 4 << 20 makes 4,194,304 digits, far beyond the range of the number format.
    const std::string megabyteOfDigits(4 << 20, '7');
    // Six lines: plain garbage, an empty line, the huge number ending in CR LF, a valid
    // calculation, unclosed brackets and control bytes. The calculation in the middle shows that
    // earlier failures leave the loop working.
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
    // Stops the test here when the count is wrong, since the checks below index all six answers.
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[0].at("error"), "BadRequest");
    EXPECT_EQ(answers[1].at("error"), "BadRequest");
    EXPECT_EQ(answers[2].at("error"), "EConvertError");  // the digits overflow
    // The message repeats the text in full: 2 quotes and the 36 characters of " is not a valid
    // floating point value" make the 38.
    EXPECT_EQ(answers[2].at("message").get<std::string>().size(), megabyteOfDigits.size() + 38);
    EXPECT_EQ(answers[3].at("text"), "1,125,000.00");
    EXPECT_EQ(answers[4].at("error"), "BadRequest");
    EXPECT_EQ(answers[5].at("error"), "BadRequest");
}

}  // namespace
}  // namespace pendulix
