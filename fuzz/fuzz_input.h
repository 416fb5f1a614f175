// Taking a fuzzer's bytes apart into the values a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <pendulix/extended.h>

namespace pendulix::fuzz {

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t Remaining() const { return size_ - position_; }

    char16_t Unit() {
        std::uint16_t unit = 0;
        for (int i = 0; i < 2; ++i)
            unit |= static_cast<std::uint16_t>(Byte()) << (8 * i);
        return unit;
    }

    Extended Encoding() {
        Extended value;
        for (int i = 0; i < 8; ++i)
            value.Significand |= std::uint64_t{Byte()} << (8 * i);
        value.SignExponent = Unit();
        return value;
    }

    // The rest as UTF-16 code units, up to (not including) the first U+FFFF, which separates texts.
    std::u16string Text() {
        std::u16string text;
        while (Remaining() >= 2) {
            const char16_t unit = Unit();
            if (unit == 0xFFFF)
                break;
            text += unit;
        }
        return text;
    }

    std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace pendulix::fuzz
