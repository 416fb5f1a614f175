// What an error box shows of a message: how much of it, and the error box's text.
#pragma once

#include <string>
#include <string_view>

namespace pendulix {

// Laying out a message of a megabyte freezes a box for seconds, and nobody reads that much: a
// message longer than MessageHeadLength + MessageTailLength + 1 code units is shown as its first
// MessageHeadLength and its last MessageTailLength code units around an ellipsis (U+2026). A
// surrogate pair is never split: the head gives up a high surrogate that would end it, and the
// tail a low surrogate that would begin it. The message itself stays whole.
//   MessageForDisplay("Floating point overflow") -> "Floating point overflow"
//   MessageForDisplay(1,000 × "a" + 1,000 × "b" + 200 × "c") -> 1,000 × "a" + "…" + 200 × "c"
inline constexpr std::size_t MessageHeadLength = 1000;
inline constexpr std::size_t MessageTailLength = 200;
std::u16string MessageForDisplay(std::u16string_view message);

// The text of the error box for a failure's `message`: a full stop added where it ends in a
// character above '.' (WithFullStop), then shown as MessageForDisplay shows it, so that a long
// message shortened still ends in its full stop.
//   ErrorBoxText(u"Floating point division by zero") -> u"Floating point division by zero."
//   ErrorBoxText(u"(see above)") -> u"(see above)"     ErrorBoxText(u"") -> u""
//   ErrorBoxText(1,500 × "7" + "x") -> 1,000 × "7" + "…" + 198 × "7" + "x."
std::u16string ErrorBoxText(std::u16string_view message);

}  // namespace pendulix
