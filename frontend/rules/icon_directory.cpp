/*
 * Reads the directory of an ICO file held in memory and picks the image for a small window icon.
 * ChooseSmallIconImage runs the whole path: parse the directory, select an entry by size, then
 * locate its bytes. Parsing does not check where entries point, so an entry's bytes must be
 * fetched through IcoImageBytes, which does.
 */
#include <pendulix/rules/icon_directory.h>

namespace pendulix {

namespace {

// ICONDIR: reserved 0, type 1 (icon), image count; then one 16-byte ICONDIRENTRY per image.
constexpr std::size_t DirectoryHeaderSize = 6;
constexpr std::size_t DirectoryEntrySize = 16;
constexpr std::size_t EntryWidthAt = 0, EntryHeightAt = 1, EntryLengthAt = 8, EntryOffsetAt = 12;
constexpr int ListedAsZeroSize = 256;

// Takes the highest byte first, so 0x34 0x12 reads as 0x1234. The caller must have checked that at
// + width lies within the bytes, and a width above 4 would lose the upper ones.
std::uint32_t LittleEndian(std::span<const std::byte> bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | std::to_integer<std::uint32_t>(bytes[at + i]);
    return value;
}

}  // namespace

std::vector<IcoImageEntry> IcoDirectory(std::span<const std::byte> ico) {
    if (ico.size() < DirectoryHeaderSize || LittleEndian(ico, 0, 2) != 0 ||
        LittleEndian(ico, 2, 2) != 1)
        return {};
    const std::size_t count = LittleEndian(ico, 4, 2);
    // The whole directory must be present: three images need 6 + 3 * 16 = 54 bytes. Past this test
    // the reads in the loop stay in range.
    if (ico.size() < DirectoryHeaderSize + count * DirectoryEntrySize)
        return {};
    std::vector<IcoImageEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = DirectoryHeaderSize + i * DirectoryEntrySize;
        const auto side = [&](std::size_t at) {
            const int listed = static_cast<int>(LittleEndian(ico, entry + at, 1));
            // A side is stored in one byte, which cannot hold 256, so the format writes 0 for it.
            return listed == 0 ? ListedAsZeroSize : listed;
        };
        entries.push_back({{side(EntryWidthAt), side(EntryHeightAt)},
                           LittleEndian(ico, entry + EntryOffsetAt, 4),
                           LittleEndian(ico, entry + EntryLengthAt, 4)});
    }
    return entries;
}

std::optional<std::span<const std::byte>> IcoImageBytes(std::span<const std::byte> ico,
                                                        const IcoImageEntry& entry) {
    // The first test keeps the subtraction from wrapping below zero. An entry that ends exactly at
    // the end of the file is accepted.
    if (entry.Offset > ico.size() || entry.Length > ico.size() - entry.Offset)
        return std::nullopt;
    // A view, not a copy: it is valid only as long as the bytes behind `ico`.
    return ico.subspan(entry.Offset, entry.Length);
}

int SelectSmallIconImage(std::span<const IcoImageEntry> images, int smallIconSize) {
    int best = -1, smallest = -1;
    const auto size = [&](int i) { return images[i].ImageSize; };
    const auto area = [&](int i) { return size(i).Width * size(i).Height; };
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
        if (smallest < 0 || area(i) < area(smallest))
            smallest = i;
        // An image listed with size 0 (256 pixels) is never taken, whatever the size asked for.
        const bool listedAsZero =
            size(i).Width >= ListedAsZeroSize || size(i).Height >= ListedAsZeroSize;
        const bool fits =
            !listedAsZero && size(i).Width <= smallIconSize && size(i).Height <= smallIconSize;
        // The strict comparison keeps the first of several images with equal area.
        if (fits && (best < 0 || area(i) > area(best)))
            best = i;
    }
    // With sides 16, 32 and 48, a request for 24 takes 16; a request for 12 fits none and falls
    // back to the smallest, again 16. The result is -1 only for an empty list.
    return best >= 0 ? best : smallest;
}

std::optional<SmallIconImage> ChooseSmallIconImage(std::span<const std::byte> ico,
                                                   int smallIconSize) {
    const std::vector<IcoImageEntry> entries = IcoDirectory(ico);
    const int chosen = SelectSmallIconImage(entries, smallIconSize);
    if (chosen < 0)
        return std::nullopt;
    const IcoImageEntry& entry = entries[static_cast<std::size_t>(chosen)];
    const auto bytes = IcoImageBytes(ico, entry);
    // A chosen image that reaches outside the file gives no icon; no other image is tried.
    if (!bytes)
        return std::nullopt;
    return SmallIconImage{chosen, entry, *bytes};
}

}  // namespace pendulix
