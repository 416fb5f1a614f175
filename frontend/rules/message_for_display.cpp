/*
 * Shortens an overlong message to its head, an ellipsis and its tail, without splitting a
 * surrogate pair. Error box text goes through WithFullStop first, so what that adds counts towards
 * the length.
 */
#include <pendulix/error_message.h>
#include <pendulix/rules/message_for_display.h>

namespace pendulix {

namespace {

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string MessageForDisplay(std::u16string_view message) {
    if (message.size() <= MessageHeadLength + MessageTailLength + 1)
        return std::u16string(message);
    std::size_t headEnd = MessageHeadLength;
    std::size_t tailStart = message.size() - MessageTailLength;
    // A low surrogate here means the cut would split a pair, so its high half goes too; the tail
    // likewise drops an orphaned low half.
    if (IsLowSurrogate(message[headEnd]))
        --headEnd;
    if (IsLowSurrogate(message[tailStart]))
        ++tailStart;
    std::u16string shown(message.substr(0, headEnd));
    shown += u'\x2026';
    shown += message.substr(tailStart);
    return shown;
}

std::u16string ErrorBoxText(std::u16string_view message) {
    return MessageForDisplay(WithFullStop(std::u16string(message)));
}

}  // namespace pendulix
