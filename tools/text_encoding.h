// Conversions between the engine's UTF-16 texts and the UTF-8 of terminals and JSON.
#pragma once

#include <string>
#include <string_view>

namespace pendulix::tools {

// Ill-formed UTF-8 becomes U+FFFD, one per offending byte.
std::u16string Utf8ToUtf16(std::string_view text);

// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// A JSON string literal (quotes included) holding exactly these code units, lone surrogates
// too: everything outside printable ASCII is written as a \uXXXX escape.
std::string JsonStringLiteral(std::u16string_view text);

}  // namespace pendulix::tools
