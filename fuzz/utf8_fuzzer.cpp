// The UTF-8 decoder against an independent reading of the same practice, one U+FFFD for each
// maximal subpart, built only on the encoder: a sequence is well-formed when encoding the code
// point its bits give yields the same bytes. Well-formed text also comes back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <pendulix/utf8.h>

namespace {

// How many bytes a lead byte announces: its leading one bits; 0 for a byte that leads nothing.
std::size_t AnnouncedLength(unsigned char lead) {
    std::size_t ones = 0;
    while (ones < 8 && (lead & (0x80 >> ones)) != 0)
        ++ones;
    return ones >= 2 && ones <= 4 ? ones : 0;
}

char32_t CodePointOf(std::string_view bytes) {
    char32_t codePoint = static_cast<unsigned char>(bytes[0]) & (0x7F >> bytes.size());
    for (std::size_t k = 1; k < bytes.size(); ++k)
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(bytes[k]) & 0x3F);
    return codePoint;
}

bool IsWellFormed(std::string_view bytes) {
    for (std::size_t k = 1; k < bytes.size(); ++k)
        if ((static_cast<unsigned char>(bytes[k]) & 0xC0) != 0x80)
            return false;
    const char32_t codePoint = CodePointOf(bytes);
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return false;
    std::string encoded;
    pendulix::AppendUtf8(encoded, codePoint);
    return encoded == bytes;
}

// Whether some continuation bytes complete `prefix` to a well-formed sequence of `length` bytes.
// Only the second byte's range depends on the lead, and these values reach every such range.
bool StartsWellFormed(std::string_view prefix, std::size_t length) {
    for (const char fill : {'\x80', '\x8F', '\x90', '\x9F', '\xA0', '\xBF'}) {
        std::string candidate(prefix);
        candidate.resize(length, fill);
        if (IsWellFormed(candidate))
            return true;
    }
    return false;
}

std::u16string Decoded(std::string_view text, bool& wellFormed) {
    std::u16string out;
    wellFormed = true;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        const std::size_t length = AnnouncedLength(lead);
        std::size_t subpart = 1;
        for (std::size_t n = std::min(length, text.size() - i); n >= 1 && length != 0; --n) {
            if (StartsWellFormed(text.substr(i, n), length)) {
                subpart = n;
                break;
            }
        }
        if (length != 0 && subpart == length) {
            const char32_t codePoint = CodePointOf(text.substr(i, length));
            if (codePoint < 0x10000) {
                out += static_cast<char16_t>(codePoint);
            } else {
                out += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
                out += static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
            }
        } else {
            out += u'\uFFFD';
            wellFormed = false;
        }
        i += subpart;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool wellFormed = false;
    const std::u16string expected = Decoded(text, wellFormed);
    const std::u16string decoded = pendulix::Utf8ToUtf16(text);
    if (decoded != expected)
        std::abort();
    if (wellFormed && pendulix::Utf16ToUtf8(decoded) != text)
        std::abort();
    return 0;
}
