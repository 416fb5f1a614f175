/*
 * Finds an icon file stored as a raw resource and makes a window icon from one image chosen out of
 * it.
 */
#include "window_icon.h"

#include <string>

namespace pendulix {

namespace {

std::wstring IconResourceName(std::string_view iconFile) {
    // Without a dot, rfind gives npos and the whole name is kept.
    const std::string_view stem = iconFile.substr(0, iconFile.rfind('.'));
    std::wstring name;
    for (const char c : stem)
        name += static_cast<wchar_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name;
}

}  // namespace

std::span<const std::byte> IconFileResource(HINSTANCE instance, std::string_view iconFile) {
    // Each step passes a null on, so a missing resource ends as an empty span. The bytes belong to
    // the module and are not freed.
    HRSRC found = FindResourceW(instance, IconResourceName(iconFile).c_str(), RT_RCDATA);
    HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr)
        return {};
    return {static_cast<const std::byte*>(data), SizeofResource(instance, found)};
}

HICON CreateWindowIcon(const SmallIconImage& image) {
    // The call takes a non-const pointer but only reads.
    return CreateIconFromResourceEx(
        reinterpret_cast<PBYTE>(const_cast<std::byte*>(image.Bytes.data())),
        static_cast<DWORD>(image.Bytes.size()), TRUE, 0x00030000, image.Entry.ImageSize.Width,
        image.Entry.ImageSize.Height, LR_DEFAULTCOLOR);
}

}  // namespace pendulix
