/*
 * Narrows a view of the path down to the bare name, then builds the title from it.
 */
#include <pendulix/rules/title.h>

namespace pendulix {

std::u16string TitleFromExecutablePath(std::u16string_view path, char16_t separator,
                                       LowerCaseMapping toLower) {
    std::u16string_view name = path;
    if (const std::size_t lastSeparator = name.rfind(separator);
        lastSeparator != std::u16string_view::npos)
        name.remove_prefix(lastSeparator + 1);
    // Searched only after the directory is gone, so a dot in a folder name cuts nothing:
    // C:\v1.2\App.exe gives "App".
    if (const std::size_t dot = name.find(u'.'); dot != std::u16string_view::npos)
        name = name.substr(0, dot);
    if (name.empty())
        return {};
    // The size test comes first because name[1] is read.
    const bool pairFirst = name.size() > 1 && name[0] >= 0xD800 && name[0] <= 0xDBFF &&
                           name[1] >= 0xDC00 && name[1] <= 0xDFFF;
    const std::size_t firstLength = pairFirst ? 2 : 1;
    return std::u16string(name.substr(0, firstLength)) + toLower(name.substr(firstLength));
}

}  // namespace pendulix
