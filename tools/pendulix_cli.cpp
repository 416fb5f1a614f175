// pendulix-cli: the proportion calculation from a terminal or a script.
//   pendulix-cli [--] A B C   prints X = B × C ÷ A in the result mask
//   pendulix-cli --jsonl      answers JSON Lines requests on standard input
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>
#endif

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>
#include <pendulix/error_message.h>
#include <pendulix/exceptions.h>

#include "jsonl_protocol.h"
#include "text_encoding.h"

namespace {

using namespace pendulix;

constexpr std::string_view Usage =
    "Usage: pendulix-cli [--] A B C\n"
    "       pendulix-cli --jsonl\n"
    "\n"
    "Prints X = B × C ÷ A with two decimals and digit grouping, as the Pendulix window does.\n"
    "With --jsonl, answers one JSON request a line on standard input (ops: parse, format, calc,\n"
    "separators). Decimal and grouping marks follow the regional settings: on POSIX systems the\n"
    "locale named by LC_ALL, LC_NUMERIC or LANG, the first one set.\n";

// The arguments after the program's name, as UTF-16. Windows hands them over in UTF-16 itself
// (the narrow argv would have gone through the ANSI code page); elsewhere they are UTF-8.
std::vector<std::u16string> Arguments(int argc, char** argv) {
    std::vector<std::u16string> arguments;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide != nullptr && i < count; ++i) {
        const std::wstring_view argument(wide[i]);
        arguments.emplace_back(argument.begin(), argument.end());
    }
    LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i)
        arguments.push_back(tools::Utf8ToUtf16(argv[i]));
#endif
    return arguments;
}

// The same bytes on every platform: UTF-8 and "\n", never a code-page or "\r\n" translation.
void UseUtf8Streams() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
}

int Calculate(const std::u16string& a, const std::u16string& b, const std::u16string& c) {
    try {
        const std::u16string result =
            CalculateFourthProportional(a, b, c, CurrentNumberSeparators());
        std::cout << tools::Utf16ToUtf8(result) << '\n';
        return 0;
    } catch (const Exception& error) {
        std::cerr << tools::Utf16ToUtf8(WithFullStop(error.Message())) << '\n';
        return 1;
    }
}

int AnswerJsonLines() {
    std::ios::sync_with_stdio(false);
    tools::AnswerRequestLines(std::cin, std::cout, CurrentNumberSeparators);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    UseUtf8Streams();
    std::vector<std::u16string> arguments = Arguments(argc, argv);
    // "--" ends the options, for scripts that pass values they do not inspect.
    const bool optionsEnded = !arguments.empty() && arguments[0] == u"--";
    if (optionsEnded)
        arguments.erase(arguments.begin());
    if (arguments.size() == 3)
        return Calculate(arguments[0], arguments[1], arguments[2]);
    if (!optionsEnded && arguments.size() == 1) {
        if (arguments[0] == u"--help" || arguments[0] == u"-h") {
            std::cout << Usage;
            return 0;
        }
        if (arguments[0] == u"--jsonl")
            return AnswerJsonLines();
    }
    std::cerr << Usage;
    return 2;
}
