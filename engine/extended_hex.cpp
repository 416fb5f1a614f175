/*
 * Converts an extended value to and from its raw bits as text: four digits of sign and exponent, a
 * space, then sixteen of significand. ToHex writes capitals, while FromHex takes either case.
 */
#include <cstdint>

#include <pendulix/extended_hex.h>

namespace pendulix {

namespace {

constexpr std::size_t SignExponentDigits = 4;
constexpr std::size_t SignificandDigits = 16;

template <typename Unsigned>
void WriteDigits(char* out, Unsigned value, std::size_t count) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Fills from the right, taking the lowest four bits each time, so leading zeros are kept.
    for (std::size_t i = count; i-- > 0; value >>= 4)
        out[i] = digits[value & 0xF];
}

template <typename Unsigned>
std::optional<Unsigned> ReadDigits(std::string_view text) {
    Unsigned value = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        // Earlier digits move up four bits; the caller's fixed lengths keep them from being
        // shifted out.
        value = static_cast<Unsigned>((value << 4) | static_cast<Unsigned>(digit));
    }
    return value;
}

}  // namespace

std::string ToHex(Extended value) {
    std::string text(SignExponentDigits + 1 + SignificandDigits, ' ');
    WriteDigits(text.data(), value.SignExponent, SignExponentDigits);
    WriteDigits(text.data() + SignExponentDigits + 1, value.Significand, SignificandDigits);
    return text;
}

std::optional<Extended> FromHex(std::string_view text) {
    // Exactly 21 characters, as in "3FFF 8000000000000000" for 1. The length is checked first, so
    // the index and substrings stay in range.
    if (text.size() != SignExponentDigits + 1 + SignificandDigits ||
        text[SignExponentDigits] != ' ')
        return std::nullopt;
    const auto signExponent = ReadDigits<std::uint16_t>(text.substr(0, SignExponentDigits));
    const auto significand = ReadDigits<std::uint64_t>(text.substr(SignExponentDigits + 1));
    if (!signExponent || !significand)
        return std::nullopt;
    // The bits are taken as they are, so NaNs and unsupported encodings can be entered too.
    return Extended{*signExponent, *significand};
}

}  // namespace pendulix
