#include <mutex>

#include <pendulix/current_number_separators.h>

#include "read_number_separators.h"

namespace pendulix {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A page without threads has no other thread to guard against, and a std::mutex would bring the
// standard library's error reports, printf among them, into the page for a lock that cannot fail.
struct MarksGuard {
    void lock() {}
    void unlock() {}
};
#else
using MarksGuard = std::mutex;
#endif

// Read on first use, so no caller can see a value that was never read. Any thread may read or
// refresh: the marks and what became of the chosen locale are guarded as a whole, so a reader
// sees one reading, never one mark of the old reading and one of the new.
struct GuardedMarks {
    MarksGuard Guard;
    UserNumberSeparators Reading = ReadUserNumberSeparators();
};

GuardedMarks& MarksInForce() {
    static GuardedMarks marks;
    return marks;
}

#ifndef __EMSCRIPTEN__
// The reading at start-up, before main: the marks are those of the settings the program started
// with, even when nothing asks for them until much later. A page reads them when first asked
// instead: its reader waits for its start, and the browser's number formats take milliseconds to
// load; the language the marks come from is read again whenever it changes anyway.
[[maybe_unused]] const GuardedMarks& startUpReading = MarksInForce();
#endif

}  // namespace

NumberSeparators CurrentNumberSeparators() {
    GuardedMarks& marks = MarksInForce();
    const std::lock_guard lock(marks.Guard);
    return marks.Reading.Marks;
}

std::string UnavailableLocaleWarning() {
    std::string locale;
    {
        GuardedMarks& marks = MarksInForce();
        const std::lock_guard lock(marks.Guard);
        locale = marks.Reading.UnavailableLocale;
    }
    if (locale.empty())
        return {};
    return "locale '" + locale + "' is not available; using '" +
           static_cast<char>(DefaultNumberSeparators.DecimalMark) + "' and '" +
           static_cast<char>(DefaultNumberSeparators.GroupingMark) + "'";
}

void RefreshNumberSeparators() {
    GuardedMarks& marks = MarksInForce();
    // Reading under the guard too keeps concurrent refreshes in order: the last one wins.
    const std::lock_guard lock(marks.Guard);
    AdoptUserDefaultLocale();
    marks.Reading = ReadUserNumberSeparators();
}

}  // namespace pendulix
