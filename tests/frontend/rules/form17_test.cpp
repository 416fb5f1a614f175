// The main window's behaviour over a front end written here, which records what the form asks
// of it: each front end's own tests then hold only its bindings.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>
#include <pendulix/exceptions.h>
#include <pendulix/rules/form17.h>

using namespace pendulix;

namespace {

// Controls are named by their names; the user acts through the handlers the form made. What the
// form does besides reading and writing texts is recorded as lines: "Describe Button1 X = 1.00",
// "Announce Button1 X = 1.00", "Copy 1.00", "Click Button1", "Focus Button1 forward".
class RecordingFrontEnd {
  public:
    using Control = std::string;

    // Fills in a text for each defined control before the form is constructed, since the form
    // looks its controls up in its constructor.
    RecordingFrontEnd() {
        for (const ControlDefinition& control : Form17Definition.Controls)
            texts[control.Name] = control.Text;
    }

    // A key here is what makes a control exist: erasing one makes ControlNamed fail to find it.
    std::map<std::string, std::u16string> texts;
    // Lines stand in the order of the calls, so comparing the whole vector checks order and count
    // as well as content.
    std::vector<std::string> calls;

    // As a control is its name, the empty string serves as the answer for a control that does not
    // exist.
    Control ControlNamed(std::string_view name) const {
        return texts.contains(std::string(name)) ? std::string(name) : std::string();
    }
    // at() throws for an unknown control, where operator[] would quietly create it.
    std::u16string ControlText(const Control& control) const { return texts.at(control); }
    void SetControlText(const Control& control, std::u16string_view text) {
        texts.at(control) = text;
    }
    // An empty text still leaves the space after the control's name, so taking a description back
    // reads "Describe Button1 " with a trailing space.
    void Describe(const Control& control, std::u16string_view text) {
        calls.push_back("Describe " + control + " " + Narrow(text));
    }
    void Announce(const Control& control, std::u16string_view text) {
        calls.push_back("Announce " + control + " " + Narrow(text));
    }
    void CopyToClipboard(std::u16string_view text) { calls.push_back("Copy " + Narrow(text)); }
    // Only records the request and does not run the click handler, so a press of Enter leaves one
    // line and calculates nothing.
    void Click(const Control& control) { calls.push_back("Click " + control); }
    void MoveFocus(const Control& control, bool forward) {
        calls.push_back("Focus " + control + (forward ? " forward" : " back"));
    }
    // A later handler for the same control replaces the earlier one, and it runs only when a test
    // calls it.
    void OnClick(const Control& control, std::function<void()> handler) {
        clicks[control] = std::move(handler);
    }
    void OnChange(const Control& control, std::function<void()> handler) {
        changes[control] = std::move(handler);
    }
    void OnButtonKey(const Control& control, std::function<bool(ButtonKey, KeyModifiers)> handler) {
        keys[control] = std::move(handler);
    }

    // The handlers the form made, by the control whose they are.
    std::map<std::string, std::function<void()>> clicks, changes;
    std::map<std::string, std::function<bool(ButtonKey, KeyModifiers)>> keys;

    // Cuts each UTF-16 unit down to one char. A separator outside ASCII may come out changed, but
    // the expected result goes through the same conversion, so comparisons still hold.
    static std::string Narrow(std::u16string_view text) { return {text.begin(), text.end()}; }
};

// A member that no longer fits the concept stops the build at this line.
static_assert(FormFrontEnd<RecordingFrontEnd>);

// GoogleTest makes a new fixture for each test, so each starts with no recorded calls and no
// result shown.
class Form17Behaviour : public ::testing::Test {
  protected:
    // Sets all three texts first and then runs the change handler of Edit1 alone, which is enough
    // to tell the form that its entries changed.
    void Enter(std::u16string a, std::u16string b, std::u16string c) {
        frontEnd.texts["Edit1"] = a;
        frontEnd.texts["Edit2"] = b;
        frontEnd.texts["Edit3"] = c;
        frontEnd.changes.at("Edit1")();
    }
    // An exception from the handler reaches the caller, which the failure test relies on.
    void Click() { frontEnd.clicks.at("Button1")(); }
    bool Press(ButtonKey key, KeyModifiers modifiers) {
        return frontEnd.keys.at("Button1")(key, modifiers);
    }

    // The result of 4, 1500 and 3000 with the marks in force, and how screen readers get it.
    const std::string result = RecordingFrontEnd::Narrow(
        CalculateFourthProportional(u"4", u"1500", u"3000", CurrentNumberSeparators()));
    // Built from result, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    const std::vector<std::string> told = {"Describe Button1 X = " + result,
                                           "Announce Button1 X = " + result};
    // Must stay declared before form, whose constructor looks up its controls and registers its
    // handlers here.
    RecordingFrontEnd frontEnd;
    TForm17Behaviour<RecordingFrontEnd> form{frontEnd};
};

TEST_F(Form17Behaviour, FindsItsControlsByNameHandlesTheirEventsAndRefusesAFormWithoutOne) {
    EXPECT_EQ(form.Edit4, "Edit4");
    EXPECT_EQ(form.Button1, "Button1");
    // The map iterates in key order, so the lists below come out sorted whatever order the form
    // registered its handlers in.
    const auto owners = [](const auto& handlers) {
        std::vector<std::string> names;
        for (const auto& [name, handler] : handlers)
            names.push_back(name);
        return names;
    };
    EXPECT_EQ(owners(frontEnd.clicks), std::vector<std::string>{"Button1"});
    // Edit4 is absent: the field that shows the result gets no change handler.
    EXPECT_EQ(owners(frontEnd.changes), (std::vector<std::string>{"Edit1", "Edit2", "Edit3"}));
    EXPECT_EQ(owners(frontEnd.keys), std::vector<std::string>{"Button1"});
    // The fixture's form is already bound, so the missing control affects only the second form
    // constructed below.
    frontEnd.texts.erase("Edit3");
    try {
        TForm17Behaviour<RecordingFrontEnd> incomplete(frontEnd);
        // Reached only if the constructor did not throw; FAIL records the failure and returns from
        // the test.
        FAIL() << "a form without Edit3 was bound";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Control Edit3 not found in the form definition");
    }
    EXPECT_THROW(DefinedControl(Form17Definition, "Edit9"), Exception);
}

TEST_F(Form17Behaviour, EachClickShowsTheResultAndTellsScreenReadersOnceMore) {
    Enter(u"4", u"1500", u"3000");
    Click();
    EXPECT_EQ(RecordingFrontEnd::Narrow(frontEnd.texts["Edit4"]), result);
    EXPECT_EQ(frontEnd.calls, told);
    // Emptied so that the second click is compared alone; it must record both lines again although
    // the result is the same.
    frontEnd.calls.clear();
    Click();
    EXPECT_EQ(frontEnd.calls, told) << "pressed again with the same entries";
}

TEST_F(Form17Behaviour, AFailureLeavesTheResultAndWhatScreenReadersAreTold) {
    Enter(u"4", u"1500", u"3000");
    Click();
    frontEnd.calls.clear();
    // Written straight into the texts without running the change handler, which would take the
    // result back and record lines of its own.
    frontEnd.texts["Edit1"] = u"0";
    EXPECT_THROW(Click(), EZeroDivide);
    frontEnd.texts["Edit1"] = u"x";
    EXPECT_THROW(Click(), EConvertError);
    EXPECT_EQ(RecordingFrontEnd::Narrow(frontEnd.texts["Edit4"]), result);
    EXPECT_TRUE(frontEnd.calls.empty());
}

TEST_F(Form17Behaviour, AnEntryChangedTakesTheResultBackFromScreenReadersOnce) {
    // Runs before any click, when there is no result yet.
    frontEnd.changes.at("Edit1")();
    EXPECT_TRUE(frontEnd.calls.empty()) << "nothing to take back before a result";
    Enter(u"4", u"1500", u"3000");
    Click();
    // Drops the lines of the click, leaving only what the changes below record.
    frontEnd.calls.clear();
    // Two changes give a single pair of lines: the first takes the result back with empty texts,
    // and the second finds nothing left to take back.
    frontEnd.changes.at("Edit2")();
    frontEnd.changes.at("Edit3")();
    EXPECT_EQ(frontEnd.calls, (std::vector<std::string>{"Describe Button1 ", "Announce Button1 "}));
    EXPECT_EQ(RecordingFrontEnd::Narrow(frontEnd.texts["Edit4"]), result) << "the field keeps it";
}

// What each key on the button does, before and after a result: the rules' actions performed.
TEST_F(Form17Behaviour, KeysOnTheButtonArePerformed) {
    const KeyModifiers none{}, ctrl{.Ctrl = true}, shift{.Shift = true};
    struct Case {
        const char* name;
        ButtonKey key;
        KeyModifiers modifiers;
        // True with no recorded call means the key was kept from the toolkit without doing
        // anything, as for Ctrl+C before a result; false leaves the key to the toolkit.
        bool handled;
        std::vector<std::string> beforeResult, afterResult;
    };
    const std::string copy = "Copy " + result;
    const Case cases[] = {
        {"Enter clicks", ButtonKey::Enter, none, true, {"Click Button1"}, {"Click Button1"}},
        {"Ctrl+Enter is swallowed", ButtonKey::Enter, ctrl, true, {}, {}},
        {"Up goes back", ButtonKey::Up, none, true, {"Focus Button1 back"}, {"Focus Button1 back"}},
        {"Right goes on",
         ButtonKey::Right,
         none,
         true,
         {"Focus Button1 forward"},
         {"Focus Button1 forward"}},
        {"Ctrl+C copies a result", ButtonKey::C, ctrl, true, {}, {copy}},
        {"Ctrl+Insert copies a result", ButtonKey::Insert, ctrl, true, {}, {copy}},
        {"Shift+Insert is the toolkit's", ButtonKey::Insert, shift, false, {}, {}},
        {"Space is the toolkit's", ButtonKey::Space, none, false, {}, {}},
    };
    // The round without a result must come first, because both rounds share one form and the
    // result stays once it is shown. The Enter case does not disturb this, as the front end only
    // records its click.
    for (const bool withResult : {false, true}) {
        if (withResult) {
            Enter(u"4", u"1500", u"3000");
            Click();
        }
        for (const Case& c : cases) {
            // Cleared for each case, which also drops the lines left by the click that produced
            // the result.
            frontEnd.calls.clear();
            EXPECT_EQ(Press(c.key, c.modifiers), c.handled) << c.name;
            EXPECT_EQ(frontEnd.calls, withResult ? c.afterResult : c.beforeResult)
                << c.name << (withResult ? ", with a result" : ", before a result");
        }
    }
}

}  // namespace
