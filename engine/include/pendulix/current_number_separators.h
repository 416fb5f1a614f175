// The marks in force for the whole process, read from the user's regional settings. Any thread
// may read them while another refreshes them; a reader gets both marks of one reading.
#pragma once

#include "number_separators.h"

namespace pendulix {

// The value in force. Read once before anything can parse or format, and replaced as a whole by
// RefreshNumberSeparators.
NumberSeparators CurrentNumberSeparators();

// Re-reads the user's regional settings and replaces the value in force.
void RefreshNumberSeparators();

}  // namespace pendulix
