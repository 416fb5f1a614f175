/*
 * Writes UTF-16 text as a pure ASCII JSON literal, looking at each code unit by itself, so
 * surrogates need no pairing.
 */
#include "text_encoding.h"

namespace pendulix::tools {

std::string JsonStringLiteral(std::u16string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char16_t unit : text) {
        if (unit == u'"' || unit == u'\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit >= 0x20 && unit < 0x7F) {
            out += static_cast<char>(unit);
        } else {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(unit >> shift) & 0xF];
        }
    }
    out += '"';
    return out;
}

}  // namespace pendulix::tools
