// The main window's behaviour over a front end written here, which records what the form asks
// of it: each front end's own tests then hold only its bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>
#include <pendulix/exceptions.h>
#include <pendulix/rules/form17.h>

#include "recording_front_end.h"

using namespace pendulix;

namespace {

using rules_test::RecordingFrontEnd;

// A main window's class as each front end writes it: the behaviour, and the click handler the form
// binds to the button by name.
class TTestForm17 {
  public:
    // The behaviour is built in the initialiser list, before the handlers are bound, so a click
    // finds it ready. The binding is given this very object, which must therefore outlive the
    // clicks.
    explicit TTestForm17(RecordingFrontEnd& frontEnd) : behaviour(frontEnd) {
        BindHandlers(frontEnd, Form17Definition, *this, Handlers);
    }

    void Button1Click(std::string sender) {
        // Noted before the behaviour runs, so a click that throws is still listed.
        senders.push_back(sender);
        behaviour.Button1Click();
    }

    // Pairs the handler's name as text with the member function, so renaming one side alone breaks
    // the binding.
    static constexpr NamedHandler<TTestForm17, std::string> Handlers[] = {
        {"Button1Click", &TTestForm17::Button1Click}};

    TForm17Behaviour<RecordingFrontEnd> behaviour;
    std::vector<std::string> senders;
};

class Form17Behaviour : public ::testing::Test {
  protected:
    // Puts the three texts in place and then raises a single change by hand, from Edit1, to stand
    // for all of them. Using at() makes a missing handler throw instead of adding an empty one.
    void Enter(std::u16string a, std::u16string b, std::u16string c) {
        frontEnd.texts["Edit1"] = a;
        frontEnd.texts["Edit2"] = b;
        frontEnd.texts["Edit3"] = c;
        frontEnd.changes.at("Edit1")();
    }
    void Click() { frontEnd.clicks.at("Button1")(); }
    // Returns whether the form handled the key; false leaves it to the toolkit.
    bool Press(ButtonKey key, KeyModifiers modifiers) {
        return frontEnd.keys.at("Button1")(key, modifiers);
    }

    // The result of 4, 1500 and 3000 with the marks in force, and how screen readers get it.
    const std::string result = RecordingFrontEnd::Narrow(
        CalculateFourthProportional(u"4", u"1500", u"3000", CurrentNumberSeparators()));
    const std::vector<std::string> told = {"Describe Button1 X = " + result,
                                           "Announce Button1 X = " + result};
    // The order of these three members matters: the window binds itself to the front end while it
    // is built, and form refers into the window.
    RecordingFrontEnd frontEnd{Form17Definition};
    TTestForm17 window{frontEnd};
    TForm17Behaviour<RecordingFrontEnd>& form = window.behaviour;
};

TEST_F(Form17Behaviour, FindsItsControlsByNameHandlesTheirEventsAndRefusesAFormWithoutOne) {
    EXPECT_EQ(form.Edit4, "Edit4");
    // Controls of the recording front end are known by their names, so a found control compares
    // equal to its name.
    EXPECT_EQ(form.Button1, "Button1");
    // The click is the form class's, bound by the name the form gives it.
    const auto owners = [](const auto& handlers) {
        // A generic lambda, because the click, change and key handlers have different types.
        std::vector<std::string> names;
        for (const auto& [name, handler] : handlers)
            names.push_back(name);
        return names;
    };
    EXPECT_EQ(owners(frontEnd.clicks), std::vector<std::string>{"Button1"});
    EXPECT_EQ(owners(frontEnd.changes), (std::vector<std::string>{"Edit1", "Edit2", "Edit3"}));
    EXPECT_EQ(owners(frontEnd.keys), std::vector<std::string>{"Button1"});
    Enter(u"4", u"1500", u"3000");
    Click();
    EXPECT_EQ(window.senders, std::vector<std::string>{"Button1"});
    // Without its text the front end no longer has an Edit3, so building a second behaviour over
    // it must throw. FAIL is reached only if the constructor returns.
    frontEnd.texts.erase("Edit3");
    try {
        TForm17Behaviour<RecordingFrontEnd> incomplete(frontEnd);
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
    // Cleared so that the second click is judged by its own calls, although the result has not
    // changed.
    frontEnd.calls.clear();
    Click();
    EXPECT_EQ(frontEnd.calls, told) << "pressed again with the same entries";
}

TEST_F(Form17Behaviour, AFailureLeavesTheResultAndWhatScreenReadersAreTold) {
    Enter(u"4", u"1500", u"3000");
    Click();
    frontEnd.calls.clear();
    // Set directly, without raising a change, since a change would itself take the result back and
    // leave calls behind. The first entry is the divisor, so 0 gives EZeroDivide, while "x" is no
    // number at all.
    frontEnd.texts["Edit1"] = u"0";
    EXPECT_THROW(Click(), EZeroDivide);
    frontEnd.texts["Edit1"] = u"x";
    EXPECT_THROW(Click(), EConvertError);
    EXPECT_EQ(RecordingFrontEnd::Narrow(frontEnd.texts["Edit4"]), result);
    EXPECT_TRUE(frontEnd.calls.empty());
}

TEST_F(Form17Behaviour, AnEntryChangedTakesTheResultBackFromScreenReadersOnce) {
    frontEnd.changes.at("Edit1")();
    EXPECT_TRUE(frontEnd.calls.empty()) << "nothing to take back before a result";
    Enter(u"4", u"1500", u"3000");
    Click();
    frontEnd.calls.clear();
    frontEnd.changes.at("Edit2")();
    frontEnd.changes.at("Edit3")();
    // Two changes but one pair of calls: the first change clears the description and announces an
    // empty text, and the second finds nothing left to take back.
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
        bool handled;
        std::vector<std::string> beforeResult, afterResult;
    };
    const std::string copy = "Copy " + result;
    // A key can be handled and still do nothing: Ctrl+C before a result returns true with no
    // calls, so the toolkit does not get it either.
    const Case cases[] = {
        {"Enter clicks", ButtonKey::Enter, none, true, {"Click Button1"}, {"Click Button1"}},
        {"Ctrl+Enter is swallowed", ButtonKey::Enter, ctrl, true, {}, {}},
        {"Up goes back", ButtonKey::Up, none, true, {"Focus Edit3"}, {"Focus Edit3"}},
        {"Right wraps round", ButtonKey::Right, none, true, {"Focus Edit1"}, {"Focus Edit1"}},
        {"Ctrl+C copies a result", ButtonKey::C, ctrl, true, {}, {copy}},
        {"Ctrl+Insert copies a result", ButtonKey::Insert, ctrl, true, {}, {copy}},
        {"Shift+Insert is the toolkit's", ButtonKey::Insert, shift, false, {}, {}},
        {"Space is the toolkit's", ButtonKey::Space, none, false, {}, {}},
    };
    // The pass without a result has to come first, as both share one window. Enter in the table
    // only records "Click Button1" and computes nothing, so the later rows of that pass still find
    // no result.
    for (const bool withResult : {false, true}) {
        if (withResult) {
            Enter(u"4", u"1500", u"3000");
            Click();
        }
        for (const Case& c : cases) {
            // Also drops the description and announcement left by the click above, so each row
            // sees its own calls alone.
            frontEnd.calls.clear();
            EXPECT_EQ(Press(c.key, c.modifiers), c.handled) << c.name;
            EXPECT_EQ(frontEnd.calls, withResult ? c.afterResult : c.beforeResult)
                << c.name << (withResult ? ", with a result" : ", before a result");
        }
    }
}

}  // namespace
