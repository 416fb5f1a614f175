// The regional settings of a browser: the marks of its language (navigator.language), as Intl
// writes a number there. Read through a plain JavaScript import rather than embind, which the
// engine, standard C++ besides this file, does not depend on.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <optional>
#include <string>

#include "read_number_separators.h"

// The text of the decimal part (`group` 0) or the group part (1) of a number of seven digits and
// a fraction in the browser's language, as UTF-16 code units in `out` (at most `capacity`); the
// count of units; -1 where the number shows no such part, -2 where the environment has no
// language (node).
// clang-format off
EM_JS(int, BrowserNumberPart, (int group, char16_t* out, int capacity), {
    if (typeof navigator === "undefined" || !navigator.language)
        return -2;
    const wanted = group ? "group" : "decimal";
    const part = new Intl.NumberFormat(navigator.language).formatToParts(1234567.5)
                     .find(p => p.type === wanted);
    if (!part)
        return -1;
    const text = part.value.substring(0, capacity);
    for (let i = 0; i < text.length; ++i)
        HEAPU16[(out >> 1) + i] = text.charCodeAt(i);
    return part.value.length;
});
// clang-format on

namespace pendulix {

namespace {

// The setting for one part, nothing when the browser has no language; a part the number lacks
// is an empty setting. Of a longer setting only its first units are kept: it is longer than one
// unit, which is all that the rule asks of it.
std::optional<std::u16string> NumberPart(bool group) {
    char16_t units[4] = {};
    const int length = BrowserNumberPart(group ? 1 : 0, units, 4);
    if (length == -2)
        return std::nullopt;
    return std::u16string(units, static_cast<std::size_t>(std::clamp(length, 0, 4)));
}

}  // namespace

UserNumberSeparators ReadUserNumberSeparators() {
    UserNumberSeparators user;
    const std::optional<std::u16string> decimal = NumberPart(false);
    const std::optional<std::u16string> group = NumberPart(true);
    if (!decimal || !group)
        return user;
    user.Marks.DecimalMark = MarkFromSetting(*decimal, DefaultNumberSeparators.DecimalMark);
    user.Marks.GroupingMark = MarkFromSetting(*group, DefaultNumberSeparators.GroupingMark);
    return user;
}

// The language is read afresh each time.
void AdoptUserDefaultLocale() {}

}  // namespace pendulix
