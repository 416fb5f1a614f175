// JSON string literals that carry any UTF-16 code unit; UTF-8 itself is the engine's
// (<pendulix/utf8.h>).
#pragma once

#include <string>
#include <string_view>

namespace pendulix::tools {

// A JSON string literal (quotes included) holding exactly these code units, lone surrogates
// too: everything outside printable ASCII is written as a \uXXXX escape.
std::string JsonStringLiteral(std::u16string_view text);

}  // namespace pendulix::tools
