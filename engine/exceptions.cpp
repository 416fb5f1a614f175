/*
 * Stores an exception's message in UTF-16 and UTF-8 as one shared, constant block.
 */
#include <pendulix/exceptions.h>
#include <pendulix/utf8.h>

namespace pendulix {

Exception::Exception(std::u16string message) {
    // Converted first, because the next statement moves `message` away.
    std::string utf8Message = Utf16ToUtf8(message);
    texts_ = std::make_shared<const Texts>(Texts{std::move(message), std::move(utf8Message)});
}

}  // namespace pendulix
