// Reading an ICO file's directory, and which of its images a window shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <pendulix/rules/geometry.h>

namespace pendulix {

// The side of a window's small icon on the desktop the form was drawn on, at the design density:
// what a platform without a size of its own (a page's caption) shows.
inline constexpr int DesignSmallIconSize = 16;

struct IcoImageEntry {
    Size ImageSize;  // a listed width or height of 0 stands for 256
    std::uint32_t Offset = 0;
    std::uint32_t Length = 0;
    friend bool operator==(const IcoImageEntry&, const IcoImageEntry&) = default;
};

// The images listed in an ICO file's directory, in file order. Empty when the data is no icon
// file or its directory is cut short. An entry whose data lies outside the file is listed; it
// fails only when its image is read (IcoImageBytes).
std::vector<IcoImageEntry> IcoDirectory(std::span<const std::byte> ico);

// The bytes of one listed image, or nothing when they lie outside the file.
std::optional<std::span<const std::byte>> IcoImageBytes(std::span<const std::byte> ico,
                                                        const IcoImageEntry& entry);

// The index among `images` of the largest that fits within smallIconSize in both directions, the
// first of equals; an image listed with size 0 (256) never does. When none fits, the smallest
// image. -1 for an empty list. With the globe's images, {256, 128, 48, 32, 16} pixels square:
//   SelectSmallIconImage(globe, 16) -> 4 (the 16 x 16 image)
//   SelectSmallIconImage(globe, 24) -> 4     ... 32 -> 3     ... 8 -> 4
int SelectSmallIconImage(std::span<const IcoImageEntry> images, int smallIconSize);

// The image a window of smallIconSize shows, chosen from the icon file `ico`: its place in the
// directory, its entry and its bytes.
struct SmallIconImage {
    int Index = 0;
    IcoImageEntry Entry;
    std::span<const std::byte> Bytes;
};

// The directory read, the image chosen by SelectSmallIconImage and its bytes found; nothing when
// the file lists no image or the chosen one lies outside it.
std::optional<SmallIconImage> ChooseSmallIconImage(std::span<const std::byte> ico,
                                                   int smallIconSize);

}  // namespace pendulix
