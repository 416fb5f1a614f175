// The system's own words for the last failure of a Win32 call.
#pragma once

#include <string>

namespace pendulix {

// The system's message for the calling thread's last error, without its line break; a generic
// text with the error's number when the system has none.
std::u16string LastSystemErrorMessage();

}  // namespace pendulix
