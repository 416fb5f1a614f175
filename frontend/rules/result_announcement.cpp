/*
 * Keeps the description as one string, whose emptiness doubles as the state "no result to
 * describe".
 */
#include <utility>

#include <pendulix/rules/result_announcement.h>

namespace pendulix {

ResultAnnouncement::ResultAnnouncement(std::u16string resultName)
    : resultName_(std::move(resultName)) {}

const std::u16string& ResultAnnouncement::Calculated(std::u16string_view result) {
    description_ = resultName_ + u" = ";
    description_ += result;
    // The reference is to the member, so EntryChanged empties what the caller sees.
    return description_;
}

bool ResultAnnouncement::EntryChanged() {
    if (description_.empty())
        return false;
    description_.clear();
    return true;
}

}  // namespace pendulix
