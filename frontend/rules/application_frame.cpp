/*
 * Turns a caught exception into text by rethrowing it; anything not derived from std::exception
 * gives empty text.
 */
#include <pendulix/rules/application_frame.h>
#include <pendulix/utf8.h>

namespace pendulix {

std::u16string LastResortText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return Utf8ToUtf16(e.what());
    } catch (...) {
        return {};
    }
}

}  // namespace pendulix
