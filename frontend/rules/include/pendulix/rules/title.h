// The application's title, derived from the executable's file name.
#pragma once

#include <string>
#include <string_view>

namespace pendulix {

// The platform's case mapping of a whole text to lower case.
using LowerCaseMapping = std::u16string (*)(std::u16string_view text);

// Drops the directory part (up to the last separator), cuts the name at its first '.', and
// lower-cases everything after the first character, which stays as it is (a surrogate pair
// counts as one character).
//   TitleFromExecutablePath(u"C:\\Apps\\Pendulix.exe", u'\\', lower) -> "Pendulix"
//   TitleFromExecutablePath(u"D:\\Apps\\ABC Tool.Portable.exe", u'\\', lower) -> "Abc tool"
//   TitleFromExecutablePath(u"D:\\Apps\\.exe", u'\\', lower) -> ""
std::u16string TitleFromExecutablePath(std::u16string_view path, char16_t separator,
                                       LowerCaseMapping toLower);

}  // namespace pendulix
