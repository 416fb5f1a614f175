// What a form does with its front end's calls, over a front end written here that records them:
// the focus's walk along the tab order, Tab's keys, and the handlers bound by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pendulix/exceptions.h>
#include <pendulix/rules/form_behaviour.h>

#include "recording_front_end.h"

using namespace pendulix;

// Tab's walk over the form's tab stops in tab order, past those that cannot take the focus now.
TEST(MoveFocusAlongTabOrder, GoesToTheNextTabStopThatTakesTheFocusWrapping) {
    struct Case {
        const char* From;
        bool Forward;
        const char* Expected;  // nullptr: the focus stays
    };
    const Case cases[] = {
        {"Edit1", true, "Edit2"},   {"Edit3", true, "Button1"},  // past the disabled Edit4
        {"Button1", true, "Edit1"}, {"Edit1", false, "Button1"}, {"Button1", false, "Edit3"},
    };
    for (const Case& c : cases) {
        rules_test::RecordingFrontEnd frontEnd(Form17Definition);
        MoveFocusAlongTabOrder(frontEnd, Form17Definition, c.From, c.Forward);
        EXPECT_EQ(frontEnd.calls, std::vector<std::string>{std::string("Focus ") + c.Expected})
            << c.From << (c.Forward ? " forward" : " back");
    }
    rules_test::RecordingFrontEnd alone(Form17Definition);
    alone.focusable = {"Button1"};
    MoveFocusAlongTabOrder(alone, Form17Definition, std::string("Button1"), true);
    EXPECT_TRUE(alone.calls.empty()) << "no other control takes the focus";
}

// Tab on any control, with what the key rules give each set of modifiers: the window takes Tab
// and Shift+Tab and moves the focus; with Ctrl or Alt it moves nothing and leaves the key alone.
TEST(PerformTabKey, MovesTheFocusOnlyWithoutCtrlOrAlt) {
    struct Case {
        const char* Name;
        const char* From;
        KeyModifiers Modifiers;
        bool Taken;
        std::vector<std::string> Calls;
    };
    const Case cases[] = {
        {"Tab", "Edit3", {}, true, {"Focus Button1"}},
        {"Shift+Tab", "Edit1", {.Shift = true}, true, {"Focus Button1"}},
        {"Ctrl+Tab", "Edit1", {.Ctrl = true}, false, {}},
        {"Ctrl+Shift+Tab", "Edit2", {.Shift = true, .Ctrl = true}, false, {}},
        {"Alt+Tab", "Button1", {.Alt = true}, false, {}},
    };
    for (const Case& c : cases) {
        rules_test::RecordingFrontEnd frontEnd(Form17Definition);
        EXPECT_EQ(PerformTabKey(frontEnd, Form17Definition, c.From, c.Modifiers), c.Taken)
            << c.Name;
        EXPECT_EQ(frontEnd.calls, c.Calls) << c.Name;
    }
}

// Enter in a field on a touch screen: on along the tab stops that take the focus, and the button
// it lands on pressed; with a fine pointer, and for any other key, nothing is done.
TEST(PerformKeyInField, OnATouchScreenEnterGoesOnAndPressesTheButton) {
    struct Case {
        const char* name;
        const char* field;
        ButtonKey key;
        PrimaryPointer pointer;
        std::vector<std::string> focusable;  // empty: as the form defines them
        bool performed;
        std::vector<std::string> calls;
    };
    const PrimaryPointer fine = PrimaryPointer::Fine, coarse = PrimaryPointer::Coarse;
    const Case cases[] = {
        {"A to B", "Edit1", ButtonKey::Enter, coarse, {}, true, {"Focus Edit2"}},
        {"B to C", "Edit2", ButtonKey::Enter, coarse, {}, true, {"Focus Edit3"}},
        {"C presses the button, past the result",
         "Edit3",
         ButtonKey::Enter,
         coarse,
         {},
         true,
         {"Focus Button1", "Click Button1"}},
        {"C with a button that takes no focus wraps to A",
         "Edit3",
         ButtonKey::Enter,
         coarse,
         {"Edit1", "Edit2", "Edit3"},
         true,
         {"Focus Edit1"}},
        {"B with C out of reach presses the button",
         "Edit2",
         ButtonKey::Enter,
         coarse,
         {"Edit1", "Edit2", "Button1"},
         true,
         {"Focus Button1", "Click Button1"}},
        {"a field alone keeps the focus", "Edit2", ButtonKey::Enter, coarse, {"Edit2"}, true, {}},
        {"with a mouse, Enter in C does nothing", "Edit3", ButtonKey::Enter, fine, {}, false, {}},
        {"Space is typed", "Edit3", ButtonKey::Space, coarse, {}, false, {}},
    };
    for (const Case& c : cases) {
        rules_test::RecordingFrontEnd frontEnd(Form17Definition);
        if (!c.focusable.empty())
            frontEnd.focusable = {c.focusable.begin(), c.focusable.end()};
        EXPECT_EQ(PerformKeyInField(frontEnd, Form17Definition, std::string(c.field), c.key, {},
                                    c.pointer),
                  c.performed)
            << c.name;
        EXPECT_EQ(frontEnd.calls, c.calls) << c.name;
    }
}

namespace {

struct TWithoutButton1Click {
    void Calculate(std::string /*sender*/) {}
    static constexpr NamedHandler<TWithoutButton1Click, std::string> Handlers[] = {
        {"Calculate", &TWithoutButton1Click::Calculate}};
};

}  // namespace

// A form class without the handler its form names cannot be bound.
TEST(BindHandlers, AHandlerTheFormNamesMustBeTheClasss) {
    TWithoutButton1Click form;
    rules_test::RecordingFrontEnd frontEnd(Form17Definition);
    try {
        BindHandlers(frontEnd, Form17Definition, form, TWithoutButton1Click::Handlers);
        FAIL() << "bound without Button1Click";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Handler Button1Click not found in the form class");
    }
    EXPECT_TRUE(frontEnd.clicks.empty());
}
