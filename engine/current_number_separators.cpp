#include "current_number_separators.h"

#include <atomic>

#include "read_number_separators.h"

namespace pendulix {

namespace {

// Read on first use, so no caller can see a value that was never read. Atomic so that a pair is
// only ever replaced as a whole: a reader sees the old marks or the new ones, never one of each.
std::atomic<NumberSeparators>& MarksInForce() {
    static std::atomic<NumberSeparators> marks{ReadUserNumberSeparators()};
    return marks;
}

// The reading at start-up, before main: the marks are those of the settings the program started
// with, even when nothing asks for them until much later.
[[maybe_unused]] const NumberSeparators startUpReading = MarksInForce().load();

}  // namespace

NumberSeparators CurrentNumberSeparators() {
    return MarksInForce().load();
}

void RefreshNumberSeparators() {
    std::atomic<NumberSeparators>& marks = MarksInForce();
    AdoptUserDefaultLocale();
    marks.store(ReadUserNumberSeparators());
}

}  // namespace pendulix
