// The JSON Lines loop of pendulix-cli on arbitrary bytes: exactly one answer line per input line,
// each an object that starts with "ok", and never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "jsonl_protocol.h"

namespace {
pendulix::NumberSeparators Marks() {
    return pendulix::DefaultNumberSeparators;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    std::ostringstream out;
    pendulix::cli::AnswerRequestLines(in, out, Marks);

    std::size_t inputLines = 0;
    {
        std::istringstream count(bytes);
        std::string line;
        while (std::getline(count, line))
            ++inputLines;
    }
    std::istringstream answers(out.str());
    std::size_t answerLines = 0;
    std::string line;
    while (std::getline(answers, line)) {
        ++answerLines;
        // Answers may escape lone surrogates, which the JSON library refuses, so only the shape
        // is checked here; the protocol's tests check the contents.
        if (line.rfind(R"({"ok":)", 0) != 0 || line.back() != '}')
            std::abort();
    }
    if (answerLines != inputLines)
        std::abort();
    return 0;
}
