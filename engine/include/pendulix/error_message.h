// How an error report's message is shown to the user.
#pragma once

#include <string>

namespace pendulix {

// A message whose last code unit lies above '.' gets a full stop; one ending in '.', a blank,
// '!', ')', ',', '-' or anything else up to U+002E is shown as it is, and so is the empty one.
//   WithFullStop("Value 5") -> "Value 5."     WithFullStop("Done.") -> "Done."
//   WithFullStop("(see above)") -> "(see above)"     WithFullStop("") -> ""
inline std::u16string WithFullStop(std::u16string message) {
    if (!message.empty() && message.back() > u'.')
        message += u'.';
    return message;
}

}  // namespace pendulix
