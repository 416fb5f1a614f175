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
