/*
 * Words the error for a handler name that the form class does not have.
 */
#include <pendulix/rules/form_behaviour.h>

namespace pendulix {

std::u16string MissingHandlerMessage(std::string_view name) {
    return u"Handler " + std::u16string(name.begin(), name.end()) + u" not found in the form class";
}

}  // namespace pendulix
