#include <pendulix/current_number_separators.h>

#include "read_number_separators.h"

namespace pendulix {

namespace {

// Read on first use, so no caller can see a value that was never read. Reading and replacing
// happen on the one thread that also parses and formats, so a refresh can never fall in the middle
// of a calculation; it assigns both marks, and what became of the chosen locale, at once.
UserNumberSeparators& MarksInForce() {
    static UserNumberSeparators marks = ReadUserNumberSeparators();
    return marks;
}

// The reading at start-up, before main: the marks are those of the settings the program started
// with, even when nothing asks for them until much later.
[[maybe_unused]] const NumberSeparators startUpReading = MarksInForce().Marks;

}  // namespace

NumberSeparators CurrentNumberSeparators() {
    return MarksInForce().Marks;
}

std::string UnavailableLocaleWarning() {
    const std::string& locale = MarksInForce().UnavailableLocale;
    if (locale.empty())
        return {};
    return "locale '" + locale + "' is not available; using '" +
           static_cast<char>(DefaultNumberSeparators.DecimalMark) + "' and '" +
           static_cast<char>(DefaultNumberSeparators.GroupingMark) + "'";
}

void RefreshNumberSeparators() {
    UserNumberSeparators& marks = MarksInForce();
    AdoptUserDefaultLocale();
    marks = ReadUserNumberSeparators();
}

}  // namespace pendulix
