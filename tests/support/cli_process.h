// Test support: pendulix-cli started as a separate process, the way a user's shell starts it,
// with what it wrote and its exit code collected.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace pendulix {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    long peakMemoryKiB = 0;  // the child's largest resident set, as the system counted it
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

namespace cli_process {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

inline std::string Contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, n);
    return text;
}

inline std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace cli_process

// The companion under test: the one built beside the tests (PENDULIX_CLI), or the command in
// PENDULIX_CLI_COMMAND split at its blanks, for instance the Windows build under wine.
inline std::vector<std::string> CliCommand() {
    const char* command = std::getenv("PENDULIX_CLI_COMMAND");
    if (command == nullptr)
        return {PENDULIX_CLI};
    std::istringstream words(command);
    std::vector<std::string> parts;
    for (std::string word; words >> word;)
        parts.push_back(word);
    return parts;
}

// Files to connect in place of the ones the test provides, such as /dev/full for standard output
// (`out` then stays empty).
struct CliFiles {
    std::string input;
    std::string output;
};

// Runs the companion with `arguments`, passed as they are (no shell), and `input` on its standard
// input, or the files of `files`. Without `environment` it inherits the test's whole environment;
// with one it gets exactly those variables, and the few a test run must pass on: LOCPATH for the
// test locales and the sanitizers' options, the leak checker's suppressions among them.
inline CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input = "",
                     const std::optional<std::vector<std::string>>& environment = std::nullopt,
                     const CliFiles& files = {}) {
    using namespace cli_process;
    std::vector<std::string> argStrings = CliCommand();
    argStrings.insert(argStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Pointers(argStrings);

    std::vector<std::string> envStrings;
    if (environment) {
        envStrings = *environment;
        for (const char* passedOn :
             {"LOCPATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS"}) {
            if (const char* value = std::getenv(passedOn))
                envStrings.push_back(std::string(passedOn) + '=' + value);
        }
    }
    std::vector<char*> envp = Pointers(envStrings);

    const File in(std::tmpfile(), &std::fclose), out(std::tmpfile(), &std::fclose),
        err(std::tmpfile(), &std::fclose);
    if (!in || !out || !err)
        return {};
    std::fwrite(input.data(), 1, input.size(), in.get());
    std::fflush(in.get());
    std::rewind(in.get());

    // Forked rather than spawned: a spawned child shares the test's memory until it starts the
    // program, and the system would count the test's own peak as the child's.
    int startError[2];
    if (pipe2(startError, O_CLOEXEC) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        const int input =
            files.input.empty() ? fileno(in.get()) : open(files.input.c_str(), O_RDONLY);
        const int output =
            files.output.empty() ? fileno(out.get()) : open(files.output.c_str(), O_WRONLY);
        if (input >= 0 && output >= 0 && dup2(input, STDIN_FILENO) >= 0 &&
            dup2(output, STDOUT_FILENO) >= 0 && dup2(fileno(err.get()), STDERR_FILENO) >= 0) {
            if (environment)
                environ = envp.data();
            execvp(argv[0], argv.data());
        }
        const int error = errno;
        (void)!write(startError[1], &error, sizeof error);
        _exit(127);
    }
    close(startError[1]);
    int error = 0;
    const bool notStarted = child < 0 || read(startError[0], &error, sizeof error) > 0;
    close(startError[0]);
    if (notStarted) {
        if (child > 0)
            waitpid(child, nullptr, 0);
        return {-1, "", "cannot start " + argStrings[0]};
    }

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(out.get()), Contents(err.get()),
            usage.ru_maxrss};
}

}  // namespace pendulix
