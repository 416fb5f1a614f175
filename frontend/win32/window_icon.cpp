#include "window_icon.h"

#include <cstddef>
#include <span>
#include <vector>

#include "rules/geometry.h"
#include "rules/icon_directory.h"

namespace pendulix {

std::wstring IconResourceName(std::string_view iconFile) {
    const std::string_view stem = iconFile.substr(0, iconFile.rfind('.'));
    std::wstring name;
    for (const char c : stem)
        name += static_cast<wchar_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name;
}

namespace {

// The bytes of one resource, valid for the life of the module.
std::span<const std::byte> ResourceBytes(HINSTANCE instance, const wchar_t* name,
                                         const wchar_t* type) {
    HRSRC found = FindResourceW(instance, name, type);
    HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr)
        return {};
    return {static_cast<const std::byte*>(data), SizeofResource(instance, found)};
}

// An icon group's directory as resources store it: a 6-byte header as in an ICO file, then one
// 14-byte entry per image that names the image's own icon resource instead of its file offset.
struct GroupEntry {
    Size ImageSize;
    WORD ResourceId = 0;
};

std::vector<GroupEntry> GroupDirectory(std::span<const std::byte> group) {
    constexpr std::size_t HeaderSize = 6, EntrySize = 14;
    auto word = [&](std::size_t at) {
        return static_cast<WORD>(std::to_integer<unsigned>(group[at]) |
                                 std::to_integer<unsigned>(group[at + 1]) << 8);
    };
    if (group.size() < HeaderSize || word(0) != 0 || word(2) != 1)
        return {};
    const std::size_t count = word(4);
    if (group.size() < HeaderSize + count * EntrySize)
        return {};
    std::vector<GroupEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = HeaderSize + i * EntrySize;
        // A listed width or height of 0 stands for 256.
        const int width = std::to_integer<int>(group[at]),
                  height = std::to_integer<int>(group[at + 1]);
        entries.push_back({{width == 0 ? 256 : width, height == 0 ? 256 : height}, word(at + 12)});
    }
    return entries;
}

}  // namespace

HICON LoadSmallWindowIcon(HINSTANCE instance, const wchar_t* name, int smallIconSize) {
    const std::vector<GroupEntry> entries =
        GroupDirectory(ResourceBytes(instance, name, RT_GROUP_ICON));
    std::vector<Size> sizes;
    for (const GroupEntry& entry : entries)
        sizes.push_back(entry.ImageSize);
    const int chosen = SelectSmallIconImage(sizes, smallIconSize);
    if (chosen < 0)
        return nullptr;
    const GroupEntry& entry = entries[static_cast<std::size_t>(chosen)];
    const std::span<const std::byte> image =
        ResourceBytes(instance, MAKEINTRESOURCEW(entry.ResourceId), RT_ICON);
    if (image.empty())
        return nullptr;
    // The call takes a non-const pointer but only reads.
    return CreateIconFromResourceEx(reinterpret_cast<PBYTE>(const_cast<std::byte*>(image.data())),
                                    static_cast<DWORD>(image.size()), TRUE, 0x00030000,
                                    entry.ImageSize.Width, entry.ImageSize.Height, LR_DEFAULTCOLOR);
}

}  // namespace pendulix
