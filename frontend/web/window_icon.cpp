#include "window_icon.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace pendulix {

namespace {

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const std::uint32_t group =
            bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        text += digits[(group >> 18) & 63];
        text += digits[(group >> 12) & 63];
        text += left > 1 ? digits[(group >> 6) & 63] : '=';
        text += left > 2 ? digits[group & 63] : '=';
    }
    return text;
}

}  // namespace

std::vector<std::byte> IconFileResource(const std::string& resources, std::string_view iconFile) {
    std::ifstream file(resources + "/" + std::string(iconFile), std::ios::binary);
    const std::vector<char> chars{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
        bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

// An icon file's header, one directory entry and the image: the entry's size and colour depth
// from the image itself (a PNG is 32-bit; a bitmap says so in its header).
std::string CreateWindowIcon(const SmallIconImage& image) {
    constexpr std::uint32_t HeaderSize = 6 + 16;
    const auto byteAt = [&](std::size_t i) {
        return i < image.Bytes.size() ? static_cast<std::uint8_t>(image.Bytes[i]) : 0;
    };
    const bool png = byteAt(0) == 0x89 && byteAt(1) == 'P';
    const std::uint32_t bitCount = png ? 32 : byteAt(14) | byteAt(15) << 8;
    std::vector<std::uint8_t> ico;
    PutLittleEndian(ico, 0, 2);  // reserved
    PutLittleEndian(ico, 1, 2);  // an icon
    PutLittleEndian(ico, 1, 2);  // of one image
    ico.push_back(static_cast<std::uint8_t>(image.Entry.ImageSize.Width & 0xFF));
    ico.push_back(static_cast<std::uint8_t>(image.Entry.ImageSize.Height & 0xFF));
    ico.push_back(0);  // colours of a palette: none
    ico.push_back(0);
    PutLittleEndian(ico, 1, 2);  // colour planes
    PutLittleEndian(ico, bitCount, 2);
    PutLittleEndian(ico, static_cast<std::uint32_t>(image.Bytes.size()), 4);
    PutLittleEndian(ico, HeaderSize, 4);
    for (const std::byte b : image.Bytes)
        ico.push_back(static_cast<std::uint8_t>(b));
    return "data:image/x-icon;base64," + Base64(ico);
}

}  // namespace pendulix
