// pendulix-cli: the proportion calculation from a terminal or a script.
//   pendulix-cli A B C     prints X = B × C ÷ A in the result mask
//   pendulix-cli --jsonl   answers JSON Lines requests on standard input
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "calculate.h"
#include "current_number_separators.h"
#include "error_message.h"
#include "exceptions.h"
#include "jsonl_protocol.h"
#include "number_separators.h"
#include "text_encoding.h"

namespace {

using namespace pendulix;

constexpr std::string_view Usage =
    "Usage: pendulix-cli A B C\n"
    "       pendulix-cli --jsonl\n"
    "\n"
    "Prints X = B × C ÷ A with two decimals and digit grouping, as the Pendulix window does.\n"
    "With --jsonl, answers one JSON request a line on standard input (ops: parse, format, calc,\n"
    "separators). Decimal and grouping marks follow the regional settings: on POSIX systems the\n"
    "locale named by LC_ALL, LC_NUMERIC or LANG, the first one set.\n";

NumberSeparators MarksInForce() { return CurrentNumberSeparators(); }

int Calculate(const char* a, const char* b, const char* c) {
    try {
        const std::u16string result = CalculateFourthProportional(
            tools::Utf8ToUtf16(a), tools::Utf8ToUtf16(b), tools::Utf8ToUtf16(c), MarksInForce());
        std::cout << tools::Utf16ToUtf8(result) << '\n';
        return 0;
    } catch (const Exception& error) {
        std::cerr << tools::Utf16ToUtf8(WithFullStop(error.Message())) << '\n';
        return 1;
    }
}

int AnswerJsonLines() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::cout << tools::AnswerRequestLine(line, MarksInForce()) << '\n' << std::flush;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc == 2 && (first == "--help" || first == "-h")) {
        std::cout << Usage;
        return 0;
    }
    if (argc == 2 && first == "--jsonl") return AnswerJsonLines();
    if (argc == 4) return Calculate(argv[1], argv[2], argv[3]);
    std::cerr << Usage;
    return 2;
}
