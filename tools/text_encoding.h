// Text in the companion's streams and JSON: UTF-8 through the engine's conversions, and JSON
// string literals that carry any UTF-16 code unit.
#pragma once

#include <string>
#include <string_view>

#include <pendulix/utf8.h>

namespace pendulix::tools {

using pendulix::Utf16ToUtf8;
using pendulix::Utf8ToUtf16;

// A JSON string literal (quotes included) holding exactly these code units, lone surrogates
// too: everything outside printable ASCII is written as a \uXXXX escape.
std::string JsonStringLiteral(std::u16string_view text);

}  // namespace pendulix::tools
