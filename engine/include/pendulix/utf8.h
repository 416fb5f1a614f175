// Conversions between the engine's UTF-16 texts and UTF-8, for programs that read and write
// UTF-8 (terminals, files, JSON) and for the messages of the error reports.
//   Utf16ToUtf8(u"1.125.000,00") -> "1.125.000,00"     Utf8ToUtf16("\xC3\xA9") -> u"\u00E9"
//   Utf16ToUtf8(u"\xD800") -> "\xEF\xBF\xBD" (U+FFFD)  Utf8ToUtf16("\xFF") -> u"\uFFFD"
#pragma once

#include <string>
#include <string_view>

namespace pendulix {

// Ill-formed UTF-8 (overlong forms, encoded surrogates, beyond U+10FFFF, cut-off sequences,
// stray bytes) becomes U+FFFD, one for each maximal subpart as the Unicode standard recommends:
// the bytes that start a well-formed sequence but break off before its end count as one, any
// other offending byte as one of its own, and decoding goes on at the byte that broke it off.
//   Utf8ToUtf16("1\xC0\xAE" "5") -> u"1\uFFFD\uFFFD" "5"
//   Utf8ToUtf16("\xE2\x82" "5") -> u"\uFFFD" "5"
std::u16string Utf8ToUtf16(std::string_view text);

// A lone surrogate, which has no UTF-8 form, becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Appends one code point, which must be a Unicode scalar value (up to U+10FFFF, not a
// surrogate), in UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace pendulix
