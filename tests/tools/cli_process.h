// Test support: runs pendulix-cli as a separate process and collects what it wrote.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pendulix {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The companion under test: the one built beside the tests, or the command in
// PENDULIX_CLI_COMMAND (for instance the Windows build under wine).
inline std::string CliCommand() {
    const char* command = std::getenv("PENDULIX_CLI_COMMAND");
    return command != nullptr ? command : PENDULIX_CLI;
}

// Files to connect in place of the test's own, such as /dev/full for standard output.
struct CliFiles {
    std::string input;
    std::string output;
};

// `arguments` are passed through the shell, already quoted by the caller. With `files.output`,
// `out` stays empty.
inline CliRun RunCli(const std::string& arguments, const std::string& input = "",
                     const CliFiles& files = {}) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("pendulix-cli-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    { std::ofstream(folder / "in", std::ios::binary) << input; }
    const std::string command = CliCommand() + " " + arguments + " <" +
                                (files.input.empty() ? (folder / "in").string() : files.input) +
                                " >" +
                                (files.output.empty() ? (folder / "out").string() : files.output) +
                                " 2>" + (folder / "err").string();
    const int status = std::system(command.c_str());
    CliRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(folder / "out"),
               ReadFile(folder / "err")};
    std::filesystem::remove_all(folder);
    return run;
}

}  // namespace pendulix
