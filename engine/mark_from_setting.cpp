/*
 * Maps a regional setting's text to a single mark by its length alone.
 */
#include "read_number_separators.h"

namespace pendulix {

char16_t MarkFromSetting(std::u16string_view setting, char16_t defaultMark) {
    if (setting.empty())
        return u'\0';
    return setting.size() == 1 ? setting.front() : defaultMark;
}

}  // namespace pendulix
