// A front end of the form contract written for the rules' tests: it records what the form asks of
// it, and the user acts through the handlers the form made.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>

namespace rules_test {

// Controls are named by their names. What the form does besides reading and writing texts is
// recorded as lines: "Describe Button1 X = 1.00", "Announce Button1 X = 1.00", "Copy 1.00",
// "Click Button1", "Focus Edit3".
class RecordingFrontEnd {
  public:
    using Control = std::string;

    // The controls of `form`, each as the form defines it: a disabled one takes no focus.
    explicit RecordingFrontEnd(const pendulix::FormDefinition& form) {
        for (const pendulix::ControlDefinition& control : form.Controls) {
            texts[control.Name] = control.Text;
            if (IsTabStop(control) && control.Enabled)
                focusable.insert(control.Name);
        }
    }

    std::map<std::string, std::u16string> texts;
    std::set<std::string> focusable;
    std::vector<std::string> calls;

    Control ControlNamed(std::string_view name) const {
        return texts.contains(std::string(name)) ? std::string(name) : std::string();
    }
    std::u16string ControlText(const Control& control) const { return texts.at(control); }
    void SetControlText(const Control& control, std::u16string_view text) {
        texts.at(control) = text;
    }
    void Describe(const Control& control, std::u16string_view text) {
        calls.push_back("Describe " + control + " " + Narrow(text));
    }
    void Announce(const Control& control, std::u16string_view text) {
        calls.push_back("Announce " + control + " " + Narrow(text));
    }
    void CopyToClipboard(std::u16string_view text) { calls.push_back("Copy " + Narrow(text)); }
    void Click(const Control& control) { calls.push_back("Click " + control); }
    bool TakesFocus(const Control& control) const { return focusable.contains(control); }
    void FocusFromKeyboard(const Control& control) { calls.push_back("Focus " + control); }
    void OnClick(const Control& control, std::function<void()> handler) {
        clicks[control] = std::move(handler);
    }
    void OnChange(const Control& control, std::function<void()> handler) {
        changes[control] = std::move(handler);
    }
    void OnButtonKey(const Control& control,
                     std::function<bool(pendulix::ButtonKey, pendulix::KeyModifiers)> handler) {
        keys[control] = std::move(handler);
    }

    // The handlers the form made, by the control whose they are.
    std::map<std::string, std::function<void()>> clicks, changes;
    std::map<std::string, std::function<bool(pendulix::ButtonKey, pendulix::KeyModifiers)>> keys;

    static std::string Narrow(std::u16string_view text) { return {text.begin(), text.end()}; }
};

static_assert(pendulix::FormFrontEnd<RecordingFrontEnd>);

}  // namespace rules_test
