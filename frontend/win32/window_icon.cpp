#include "window_icon.h"

#include <cstddef>
#include <span>
#include <vector>

#include <pendulix/rules/icon_directory.h>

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

}  // namespace

HICON LoadSmallWindowIcon(HINSTANCE instance, const wchar_t* name, int smallIconSize) {
    const std::span<const std::byte> ico = ResourceBytes(instance, name, RT_RCDATA);
    const std::vector<IcoImageEntry> entries = IcoDirectory(ico);
    const int chosen = SelectSmallIconImage(entries, smallIconSize);
    if (chosen < 0)
        return nullptr;
    const IcoImageEntry& entry = entries[static_cast<std::size_t>(chosen)];
    const auto image = IcoImageBytes(ico, entry);
    if (!image)
        return nullptr;
    // The call takes a non-const pointer but only reads.
    return CreateIconFromResourceEx(reinterpret_cast<PBYTE>(const_cast<std::byte*>(image->data())),
                                    static_cast<DWORD>(image->size()), TRUE, 0x00030000,
                                    entry.ImageSize.Width, entry.ImageSize.Height, LR_DEFAULTCOLOR);
}

}  // namespace pendulix
