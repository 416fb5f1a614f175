#include <pendulix/current_number_separators.h>

#include "read_number_separators.h"

namespace pendulix {

namespace {

// Read on first use, so no caller can see a value that was never read. Reading and replacing
// happen on the one thread that also parses and formats, so a refresh can never fall in the middle
// of a calculation; it assigns both marks at once.
NumberSeparators& MarksInForce() {
    static NumberSeparators marks = ReadUserNumberSeparators();
    return marks;
}

// The reading at start-up, before main: the marks are those of the settings the program started
// with, even when nothing asks for them until much later.
[[maybe_unused]] const NumberSeparators startUpReading = MarksInForce();

}  // namespace

NumberSeparators CurrentNumberSeparators() {
    return MarksInForce();
}

void RefreshNumberSeparators() {
    NumberSeparators& marks = MarksInForce();
    AdoptUserDefaultLocale();
    marks = ReadUserNumberSeparators();
}

}  // namespace pendulix
