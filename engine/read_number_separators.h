// Reading the decimal and grouping marks from the operating system's regional settings. Only the
// marks in force (current_number_separators.h) and tests of the reader call these.
#pragma once

#include <string>
#include <string_view>

#include <pendulix/number_separators.h>

namespace pendulix {

// The mark a regional setting gives: exactly one code unit is the mark itself; an empty setting
// gives U+0000; anything longer, a surrogate pair included, gives `defaultMark` rather than its
// first unit. (A setting that cannot be read at all gives the default too; the readers see to it.)
//   MarkFromSetting(u",", u'.') -> u','     MarkFromSetting(u"", u'.') -> u'\0'
//   MarkFromSetting(u",,", u'.') -> u'.'    MarkFromSetting(u"\U00010100", u',') -> u','
char16_t MarkFromSetting(std::u16string_view setting, char16_t defaultMark);

#ifdef _WIN32
// Both marks of a Windows locale identifier (an LCID); a locale that does not exist gives the
// defaults.
NumberSeparators ReadNumberSeparators(unsigned long locale);
#else
// Both marks of a locale named as in LC_ALL ("pt_BR.UTF-8"), converted from the locale's codeset.
// "C", "POSIX" and their codeset variants ("C.UTF-8") mean no regional format was chosen and give
// the defaults, as does a name the system has no locale for.
//   ReadNumberSeparators("de_DE.UTF-8") -> {.DecimalMark = ',', .GroupingMark = '.'}
//   ReadNumberSeparators("C") -> {.DecimalMark = '.', .GroupingMark = ','}
NumberSeparators ReadNumberSeparators(const std::string& localeName);
#endif

// The marks of the locale the user's regional settings choose now, and the name of that locale
// when the system cannot load it (the marks are then the defaults); the name is empty otherwise.
// On POSIX systems the choice is the locale for numbers as the environment makes it: the first of
// LC_ALL, LC_NUMERIC and LANG that is set and not empty, else "C". On Windows it is the calling
// thread's locale, which always answers.
//   LC_ALL=pt_BR.UTF-8 -> {{',', '.'}, ""}
//   LC_ALL=xx_XX.UTF-8, which the system does not have -> {{'.', ','}, "xx_XX.UTF-8"}
struct UserNumberSeparators {
    NumberSeparators Marks;
    std::string UnavailableLocale;
};
UserNumberSeparators ReadUserNumberSeparators();

// Makes the user's default locale the calling thread's locale before a re-read, so that a changed
// choice is seen (Windows). POSIX systems need nothing: the environment is read afresh each time.
void AdoptUserDefaultLocale();

}  // namespace pendulix
