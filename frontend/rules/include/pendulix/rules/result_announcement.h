// What a screen reader is told of a calculation. The focus stays on the button, and screen readers
// present the changes of the focused control only, so the result field's new text goes unheard:
// the button describes the result instead («X = 1,125,000.00»), for as long as the entries it came
// from stand.
#pragma once

#include <string>
#include <string_view>

namespace pendulix {

class ResultAnnouncement {
  public:
    // `resultName` is the result field's accessible name, "X".
    explicit ResultAnnouncement(std::u16string resultName);

    // A calculation gave `result`: the button's description from now on. Announce it even when it
    // is the one the button had: the user asked again.
    //   Calculated(u"1,125,000.00") -> u"X = 1,125,000.00"
    const std::u16string& Calculated(std::u16string_view result);

    // An entry changed, so the result no longer answers the entries: true when the button still
    // described one and now describes nothing, a change to announce.
    bool EntryChanged();

    // The button's description: empty until a calculation, and again after an entry changes.
    const std::u16string& Description() const { return description_; }

  private:
    std::u16string resultName_;
    std::u16string description_;
};

}  // namespace pendulix
