// The marks in force for the whole process, read from the user's regional settings. Any thread
// may read them while another refreshes them; a reader gets both marks of one reading.
#pragma once

#include <string>

#include "number_separators.h"

namespace pendulix {

// The value in force. Read once before anything can parse or format, and replaced as a whole by
// RefreshNumberSeparators.
NumberSeparators CurrentNumberSeparators();

// What the user must be told about the value in force, read with it: when the locale the
// environment chose for numbers cannot be loaded, the marks are the defaults and this says so,
// naming the locale; otherwise it is empty (always so on Windows, whose settings always answer).
// A program writes it on standard error after its own name.
//   LC_ALL=pt_BR.UTF-8, not generated -> "locale 'pt_BR.UTF-8' is not available; using '.' and ','"
std::string UnavailableLocaleWarning();

// Re-reads the user's regional settings and replaces the value in force.
void RefreshNumberSeparators();

}  // namespace pendulix
