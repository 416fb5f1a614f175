// The window's icon: one image of an icon file carried among the program's resources.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <string_view>

#include <pendulix/rules/icon_directory.h>

namespace pendulix {

// The bytes of the icon file `iconFile` among the module's resources, valid for the module's life;
// empty when it carries none. Its raw resource is named by the file's name without the extension,
// in capitals ("globe.ico" is GLOBE).
std::span<const std::byte> IconFileResource(HINSTANCE instance, std::string_view iconFile);

// An icon of the chosen image at its own size; the caller destroys it. Null when the image cannot
// be read.
HICON CreateWindowIcon(const SmallIconImage& image);

}  // namespace pendulix
