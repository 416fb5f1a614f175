// The window's icon on the page's caption: one image of an icon file among the program's
// resources, written into the page when it is built.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <pendulix/rules/icon_directory.h>

namespace pendulix {

// The bytes of the icon file `iconFile` in the folder `resources` of the program's icons; empty
// when there is none.
std::vector<std::byte> IconFileResource(const std::string& resources, std::string_view iconFile);

// The chosen image as a data: URL of an icon file that holds it alone, which a browser shows at
// its own size.
std::string CreateWindowIcon(const SmallIconImage& image);

}  // namespace pendulix
