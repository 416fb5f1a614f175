// The window's icon: one image of an icon file carried among the program's resources.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace pendulix {

// The raw resource that carries the icon file `iconFile` of a form definition: its name without
// the extension, in capitals ("globe.ico" is GLOBE).
std::wstring IconResourceName(std::string_view iconFile);

// The image of the icon file in the raw resource `name` that a window shows at the small-icon
// size, chosen by the window rules, as an icon of the image's own size; the caller destroys it.
// Null when the file or the image cannot be read.
HICON LoadSmallWindowIcon(HINSTANCE instance, const wchar_t* name, int smallIconSize);

}  // namespace pendulix
