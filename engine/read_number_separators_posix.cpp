// The regional settings of POSIX systems: the locale the environment chooses for numbers.
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "read_number_separators.h"

namespace pendulix {

namespace {

constexpr const char* NativeUtf16 =
    std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// The setting's text in UTF-16, or nothing when the locale's codeset cannot be converted or the
// bytes are not valid in it.
std::optional<std::u16string> ToUtf16(std::string_view text, const char* codeset) {
    const iconv_t converter = iconv_open(NativeUtf16, codeset);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::u16string units(text.size() + 1, u'\0');
    char* in = const_cast<char*>(text.data());  // iconv never writes through it
    std::size_t inLeft = text.size();
    std::size_t produced = 0;
    bool converted = false;
    for (;;) {
        char* out = reinterpret_cast<char*>(units.data() + produced);
        std::size_t outLeft = (units.size() - produced) * sizeof(char16_t);
        // The second call ends a stateful codeset's shift sequence.
        const bool done = iconv(converter, &in, &inLeft, &out, &outLeft) != std::size_t(-1) &&
                          iconv(converter, nullptr, nullptr, &out, &outLeft) != std::size_t(-1);
        produced = units.size() - outLeft / sizeof(char16_t);
        if (done) {
            converted = true;
            break;
        }
        if (errno != E2BIG)
            break;
        units.resize(units.size() * 2);
    }
    iconv_close(converter);
    if (!converted)
        return std::nullopt;
    units.resize(produced);
    return units;
}

char16_t ReadMark(locale_t locale, nl_item item, char16_t defaultMark) {
    const std::optional<std::u16string> setting =
        ToUtf16(nl_langinfo_l(item, locale), nl_langinfo_l(CODESET, locale));
    return setting ? MarkFromSetting(*setting, defaultMark) : defaultMark;
}

bool NamesTheCLocale(std::string_view name) {
    return name == "C" || name == "POSIX" || name.starts_with("C.") || name.starts_with("POSIX.");
}

std::string NumericLocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

// The marks of a locale other than C, or nothing when the system has no locale of that name.
std::optional<NumberSeparators> ReadLoadableLocale(const std::string& localeName) {
    // The codeset comes with LC_CTYPE; taking it from the same name keeps the bytes and their
    // codeset together whatever LC_CTYPE the process has.
    const locale_t locale = newlocale(LC_CTYPE_MASK | LC_NUMERIC_MASK, localeName.c_str(), nullptr);
    if (locale == nullptr)
        return std::nullopt;
    NumberSeparators marks;
    marks.GroupingMark = ReadMark(locale, THOUSEP, DefaultNumberSeparators.GroupingMark);
    marks.DecimalMark = ReadMark(locale, RADIXCHAR, DefaultNumberSeparators.DecimalMark);
    freelocale(locale);
    return marks;
}

}  // namespace

NumberSeparators ReadNumberSeparators(const std::string& localeName) {
    // An empty name would make newlocale consult the environment itself.
    if (localeName.empty() || NamesTheCLocale(localeName))
        return DefaultNumberSeparators;
    return ReadLoadableLocale(localeName).value_or(DefaultNumberSeparators);
}

UserNumberSeparators ReadUserNumberSeparators() {
    const std::string localeName = NumericLocaleFromEnvironment();
    if (NamesTheCLocale(localeName))
        return {DefaultNumberSeparators, {}};
    if (const std::optional<NumberSeparators> marks = ReadLoadableLocale(localeName))
        return {*marks, {}};
    return {DefaultNumberSeparators, localeName};
}

void AdoptUserDefaultLocale() {}

}  // namespace pendulix
