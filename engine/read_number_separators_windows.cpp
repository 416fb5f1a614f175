// The regional settings of Windows: the locale of the calling thread.
#include "read_number_separators.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <type_traits>

namespace pendulix {

static_assert(std::is_same_v<LCID, unsigned long>, "ReadNumberSeparators takes an LCID");
static_assert(sizeof(wchar_t) == sizeof(char16_t), "GetLocaleInfoW writes UTF-16 code units");

namespace {

char16_t ReadMark(LCID locale, LCTYPE item, char16_t defaultMark) {
    // Room for one code unit and the terminating NUL: a longer setting does not fit and the call
    // fails, which gives the default rather than the setting's first unit.
    wchar_t buffer[2] = {};
    const int written = GetLocaleInfoW(locale, item, buffer, 2);
    if (written <= 0)
        return defaultMark;
    const char16_t units[2] = {static_cast<char16_t>(buffer[0]), static_cast<char16_t>(buffer[1])};
    return MarkFromSetting(std::u16string_view(units, written - 1), defaultMark);
}

}  // namespace

NumberSeparators ReadNumberSeparators(unsigned long locale) {
    NumberSeparators marks;
    marks.GroupingMark = ReadMark(locale, LOCALE_STHOUSAND, DefaultNumberSeparators.GroupingMark);
    marks.DecimalMark = ReadMark(locale, LOCALE_SDECIMAL, DefaultNumberSeparators.DecimalMark);
    return marks;
}

UserNumberSeparators ReadUserNumberSeparators() {
    return {ReadNumberSeparators(GetThreadLocale()), {}};
}

void AdoptUserDefaultLocale() {
    SetThreadLocale(LOCALE_USER_DEFAULT);
}

}  // namespace pendulix
