// pendulix-cli: the proportion calculation from a terminal or a script.
//   pendulix-cli [--] A B C   prints X = B × C ÷ A in the result mask
//   pendulix-cli --jsonl      answers JSON Lines requests on standard input
#include <cerrno>
#include <cstdio>
#include <cstring>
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
#include <pendulix/utf8.h>

#include "jsonl_protocol.h"

namespace {

using namespace pendulix;

constexpr std::string_view ProgramName = "pendulix-cli";

// Exit statuses, as the help states them.
constexpr int Success = 0;
constexpr int Failure = 1;
constexpr int WrongUsage = 2;

constexpr std::string_view Usage =
    "Usage: pendulix-cli [--] A B C\n"
    "       pendulix-cli --jsonl\n"
    "       pendulix-cli --help | --version\n"
    "\n"
    "Prints X = B × C ÷ A with two decimals and digit grouping, as the Pendulix\n"
    "window does: 1,125,000.00. Results of 10^18 or more are written in scientific\n"
    "form with at most 15 significant digits: 1.5E18.\n"
    "\n"
    "  --jsonl     answer JSON requests on standard input, one answer line for each\n"
    "              request line (ops: parse, format, calc, separators); a line of\n"
    "              more than 16777216 bytes (16 MiB) is answered BadRequest\n"
    "  --help      print this help and exit\n"
    "  --version   print the version and exit\n"
    "  --          end the options: every argument after it is a value\n"
    "\n"
    "The decimal and grouping marks follow the regional settings. On POSIX systems\n"
    "the locale for numbers is named by the first of LC_ALL, LC_NUMERIC and LANG\n"
    "that is set and not empty; with none, with the C or POSIX locale, or with a\n"
    "locale the system does not have (a warning then says so), the marks are '.'\n"
    "and ','. On Windows they are those of the user's regional settings.\n"
    "\n"
    "Exit status:\n"
    "  0  the result, or every answer, was written\n"
    "  1  a value was rejected or the calculation failed (the message says why on\n"
    "     standard error), or standard input or output failed\n"
    "  2  wrong usage\n";

static_assert(tools::MaxRequestLineBytes == 16777216, "the help states the longest request line");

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
        arguments.push_back(pendulix::Utf8ToUtf16(argv[i]));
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

// One line on standard error, after the program's name, with the system's reason when it gave one.
void Tell(std::string_view what, int error = 0) {
    std::cerr << ProgramName << ": " << what;
    if (error != 0)
        std::cerr << ": " << std::strerror(error);
    std::cerr << '\n';
}

int WriteError(int error) {
    Tell("write error", error);
    return Failure;
}

// The marks fall back to the defaults when the chosen locale is missing; a user who chose it must
// not read or type numbers in a format they did not expect without a word.
void WarnOfAnUnavailableLocale() {
    const std::string warning = UnavailableLocaleWarning();
    if (!warning.empty())
        Tell(warning);
}

int Calculate(const std::u16string& a, const std::u16string& b, const std::u16string& c) {
    WarnOfAnUnavailableLocale();
    try {
        const std::u16string result =
            CalculateFourthProportional(a, b, c, CurrentNumberSeparators());
        std::cout << pendulix::Utf16ToUtf8(result) << '\n';
        return Success;
    } catch (const Exception& error) {
        std::cerr << pendulix::Utf16ToUtf8(WithFullStop(error.Message())) << '\n';
        return Failure;
    }
}

int AnswerJsonLines() {
    WarnOfAnUnavailableLocale();
    std::ios::sync_with_stdio(false);
    tools::AnswerRequestLines(std::cin, std::cout, CurrentNumberSeparators);
    // The loop ends at the end of the input, at a read that failed, or at an answer that could
    // not be written, which the close reports.
    if (std::cin.bad()) {
        Tell("read error", errno);
        return Failure;
    }
    return Success;
}

// Standard output can fail at any write, and the last bytes reach the file only at the flush
// and the close: a full disk or a lost file must not end in success.
int CloseStandardOutput(int exitCode) {
    // A write that failed on the way left its reason; nothing since has called into the system.
    if (std::cout.bad())
        return WriteError(errno);
    errno = 0;
    if (!std::cout.flush() || std::fflush(stdout) != 0 || std::ferror(stdout))
        return WriteError(errno);
    if (std::fclose(stdout) != 0)
        return WriteError(errno);
    return exitCode;
}

int UnrecognisedOption(std::u16string_view option) {
    std::cerr << ProgramName << ": unrecognised option '" << pendulix::Utf16ToUtf8(option) << "'\n"
              << "Try '" << ProgramName << " --help'.\n";
    return WrongUsage;
}

int Run(const std::vector<std::u16string>& arguments) {
    bool jsonl = false;
    bool optionsEnded = false;
    std::vector<std::u16string> values;
    for (const std::u16string& argument : arguments) {
        // A value may start with one '-' ("-2"); no value starts with two.
        if (optionsEnded || (!argument.starts_with(u"--") && argument != u"-h")) {
            values.push_back(argument);
        } else if (argument == u"--") {
            optionsEnded = true;  // for scripts that pass values they do not inspect
        } else if (argument == u"--help" || argument == u"-h") {
            std::cout << Usage;
            return Success;
        } else if (argument == u"--version") {
            std::cout << ProgramName << ' ' << PENDULIX_VERSION << '\n';
            return Success;
        } else if (argument == u"--jsonl") {
            jsonl = true;
        } else {
            return UnrecognisedOption(argument);
        }
    }
    if (jsonl && values.empty())
        return AnswerJsonLines();
    if (!jsonl && values.size() == 3)
        return Calculate(values[0], values[1], values[2]);
    std::cerr << Usage;
    return WrongUsage;
}

}  // namespace

int main(int argc, char** argv) {
    UseUtf8Streams();
    return CloseStandardOutput(Run(Arguments(argc, argv)));
}
