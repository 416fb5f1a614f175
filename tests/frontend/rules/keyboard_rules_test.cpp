// Tab's keys, the push button's keys and the tab order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <pendulix/rules/keyboard_rules.h>

using namespace pendulix;

// Tab moves forward and Shift+Tab back; Ctrl or Alt, with or without Shift, makes it no key of
// the window's.
TEST(ActionOfTabKey, TabAndShiftTabMoveTheFocusAndNothingElseDoes) {
    // `name` takes no part in the comparison; it is printed when a row fails, so a failure can be
    // traced to its key combination.
    struct Case {
        const char* name;
        KeyModifiers modifiers;
        TabKeyAction action;
    };
    // A modifier left out of the braces keeps its default, so `{}` is Tab with nothing held. Those
    // named must stay in the order Shift, Ctrl, Alt, because designated initializers have to
    // follow the order in which the members are declared.
    const Case cases[] = {
        {"Tab", {}, TabKeyAction::FocusNext},
        {"Shift+Tab", {.Shift = true}, TabKeyAction::FocusPrevious},
        {"Ctrl+Tab", {.Ctrl = true}, TabKeyAction::Nothing},
        {"Ctrl+Shift+Tab", {.Shift = true, .Ctrl = true}, TabKeyAction::Nothing},
        {"Alt+Tab", {.Alt = true}, TabKeyAction::Nothing},
        {"Alt+Shift+Tab", {.Shift = true, .Alt = true}, TabKeyAction::Nothing},
        {"Ctrl+Alt+Tab", {.Ctrl = true, .Alt = true}, TabKeyAction::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionOfTabKey(c.modifiers), c.action) << c.name;
}

// Swallow and PassOn both leave the button idle but are not interchangeable: a swallowed key still
// counts as the button's in ButtonClaimsKey, while a passed-on key is left to the platform. Enter
// with a modifier is swallowed, so it neither clicks nor reaches anything else.
TEST(ActionOfKeyOnButton, EnterClicksOnlyAloneArrowsMoveTheFocusAndCtrlCOrCtrlInsertCopies) {
    const KeyModifiers none{}, shift{.Shift = true}, ctrl{.Ctrl = true}, alt{.Alt = true};
    struct Case {
        const char* name;
        ButtonKey key;
        KeyModifiers modifiers;
        ButtonKeyAction action;
    };
    // Shift makes no difference to an arrow, yet it turns Ctrl+C and Ctrl+Insert into other
    // shortcuts, so copying needs Ctrl and nothing else. Windows reports AltGr as Ctrl+Alt, which
    // is why Ctrl+Alt+C has to be passed on: claiming it could eat a typed character.
    const Case cases[] = {
        {"Enter", ButtonKey::Enter, none, ButtonKeyAction::Click},
        {"Shift+Enter", ButtonKey::Enter, shift, ButtonKeyAction::Swallow},
        {"Ctrl+Enter", ButtonKey::Enter, ctrl, ButtonKeyAction::Swallow},
        {"Alt+Enter", ButtonKey::Enter, alt, ButtonKeyAction::Swallow},
        {"Space is the button's own", ButtonKey::Space, none, ButtonKeyAction::PassOn},
        {"Left", ButtonKey::Left, none, ButtonKeyAction::FocusPrevious},
        {"Up", ButtonKey::Up, none, ButtonKeyAction::FocusPrevious},
        {"Right", ButtonKey::Right, none, ButtonKeyAction::FocusNext},
        {"Down", ButtonKey::Down, none, ButtonKeyAction::FocusNext},
        {"Shift+Down still moves", ButtonKey::Down, shift, ButtonKeyAction::FocusNext},
        {"Alt+Down does nothing", ButtonKey::Down, alt, ButtonKeyAction::Swallow},
        {"Alt+Left", ButtonKey::Left, alt, ButtonKeyAction::Swallow},
        {"Ctrl+C copies the result", ButtonKey::C, ctrl, ButtonKeyAction::CopyResult},
        {"C alone is not the button's", ButtonKey::C, none, ButtonKeyAction::PassOn},
        {"Ctrl+Shift+C is another shortcut",
         ButtonKey::C,
         {.Shift = true, .Ctrl = true},
         ButtonKeyAction::PassOn},
        {"Ctrl+Alt+C may be AltGr+C, typing a character",
         ButtonKey::C,
         {.Ctrl = true, .Alt = true},
         ButtonKeyAction::PassOn},
        {"Ctrl+Insert copies the result too", ButtonKey::Insert, ctrl, ButtonKeyAction::CopyResult},
        {"Insert alone is not the button's", ButtonKey::Insert, none, ButtonKeyAction::PassOn},
        {"Shift+Insert pastes elsewhere", ButtonKey::Insert, shift, ButtonKeyAction::PassOn},
        {"Ctrl+Shift+Insert is another shortcut",
         ButtonKey::Insert,
         {.Shift = true, .Ctrl = true},
         ButtonKeyAction::PassOn},
        {"Escape and the rest are not the button's", ButtonKey::Other, none,
         ButtonKeyAction::PassOn},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionOfKeyOnButton(c.key, c.modifiers), c.action) << c.name;
}

// A key the button acts on, or swallows, is taken from the platform's dialog keys; one it leaves
// to the platform is not.
TEST(ButtonClaimsKey, ClaimsWhatTheButtonActsOnOrSwallows) {
    const KeyModifiers none{}, ctrl{.Ctrl = true}, alt{.Alt = true};
    // Five keys under three modifier states give fifteen checks. Ctrl with an arrow has no row in
    // the table above, so here it is only settled that the button claims it, not whether it moves
    // the focus or is swallowed. The number printed on failure is the key's; the modifier is not
    // shown.
    for (const ButtonKey key :
         {ButtonKey::Enter, ButtonKey::Left, ButtonKey::Up, ButtonKey::Right, ButtonKey::Down})
        for (const KeyModifiers modifiers : {none, ctrl, alt})
            EXPECT_TRUE(ButtonClaimsKey(key, modifiers)) << static_cast<int>(key);
    // The answers for C and Insert have to agree with ActionOfKeyOnButton: with Ctrl alone they
    // copy and are claimed, and in the combinations below they are passed on and so not claimed.
    EXPECT_TRUE(ButtonClaimsKey(ButtonKey::C, ctrl));
    EXPECT_TRUE(ButtonClaimsKey(ButtonKey::Insert, ctrl));
    EXPECT_FALSE(ButtonClaimsKey(ButtonKey::C, none));
    EXPECT_FALSE(ButtonClaimsKey(ButtonKey::Insert, {.Shift = true}));
    EXPECT_FALSE(ButtonClaimsKey(ButtonKey::Space, none));
    // Holding Ctrl does not by itself make a key the button's; it has to be one of the keys the
    // button knows.
    EXPECT_FALSE(ButtonClaimsKey(ButtonKey::Other, ctrl));
}

// Enter in an entry field: nothing with a fine pointer, as on the desktop; on a touch screen,
// alone, on to the next field or onto the button, which it presses. Every other key is the field's.
TEST(ActionOfKeyInField, EnterMovesOnOnlyOnATouchScreenAndOnlyAlone) {
    const KeyModifiers none{}, shift{.Shift = true}, ctrl{.Ctrl = true}, alt{.Alt = true};
    const PrimaryPointer fine = PrimaryPointer::Fine, coarse = PrimaryPointer::Coarse;
    // `next` is the kind of control that follows the field. It decides between FocusNext and
    // PressNext, and so matters only for Enter alone under a coarse pointer.
    struct Case {
        const char* name;
        ButtonKey key;
        KeyModifiers modifiers;
        PrimaryPointer pointer;
        ControlKind next;
        FieldKeyAction action;
    };
    // The rows with a modifier cover both kinds of `next`: Shift+Enter stands before a field,
    // Ctrl+Enter and Alt+Enter before the button, so neither moving on nor pressing slips through.
    // Unlike on the button, Enter with a modifier is passed on here, not swallowed.
    const Case cases[] = {
        {"touch: Enter before a field", ButtonKey::Enter, none, coarse, ControlKind::Edit,
         FieldKeyAction::FocusNext},
        {"touch: Enter before the button", ButtonKey::Enter, none, coarse, ControlKind::Button,
         FieldKeyAction::PressNext},
        {"touch: Shift+Enter", ButtonKey::Enter, shift, coarse, ControlKind::Edit,
         FieldKeyAction::PassOn},
        {"touch: Ctrl+Enter", ButtonKey::Enter, ctrl, coarse, ControlKind::Button,
         FieldKeyAction::PassOn},
        {"touch: Alt+Enter", ButtonKey::Enter, alt, coarse, ControlKind::Button,
         FieldKeyAction::PassOn},
        {"touch: Space types a blank", ButtonKey::Space, none, coarse, ControlKind::Button,
         FieldKeyAction::PassOn},
        {"touch: an arrow moves the caret", ButtonKey::Down, none, coarse, ControlKind::Edit,
         FieldKeyAction::PassOn},
        {"touch: Ctrl+C copies the selection", ButtonKey::C, ctrl, coarse, ControlKind::Button,
         FieldKeyAction::PassOn},
        {"mouse: Enter before a field", ButtonKey::Enter, none, fine, ControlKind::Edit,
         FieldKeyAction::PassOn},
        {"mouse: Enter before the button", ButtonKey::Enter, none, fine, ControlKind::Button,
         FieldKeyAction::PassOn},
        {"mouse: Down", ButtonKey::Down, none, fine, ControlKind::Edit, FieldKeyAction::PassOn},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionOfKeyInField(c.key, c.modifiers, c.pointer, c.next), c.action) << c.name;
}

// Edit1, Edit2, Edit3, Edit4 (disabled), Button1 as 0 to 4: the cycle skips Edit4 both ways and
// wraps.
TEST(NextInTabOrder, SkipsWhatCannotTakeTheFocusAndWraps) {
    const std::vector<int> window{0, 1, 2, 3, 4};
    // The rule sees the controls only through this predicate, so being disabled is just one reason
    // to be skipped.
    const auto enabled = [](int control) { return control != 3; };
    struct Case {
        int from;
        bool forward;
        int next;
    };
    // From 2 forward, 3 is refused and 4 taken; from 4 backward, 3 is refused again and 2 taken.
    // From 4 forward and from 0 backward the walk crosses the end of the list.
    const Case cases[] = {{0, true, 1},  {2, true, 4},  {4, true, 0},
                          {0, false, 4}, {4, false, 2}, {1, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(NextInTabOrder(window, c.from, c.forward, enabled), c.next)
            << "from " << c.from << (c.forward ? " forward" : " backward");
    // Controls 1 and 2 both refuse, so the focus stays where it is.
    const auto onlyTheFirst = [](int control) { return control == 0; };
    EXPECT_EQ(NextInTabOrder(std::vector{0, 1, 2}, 0, true, onlyTheFirst), 0);
    // With a single control there is nowhere to go, and the answer is that control itself.
    EXPECT_EQ(NextInTabOrder(std::vector{0}, 0, false, enabled), 0);
    // The predicate would accept 7, but 7 has no place in the list to walk from, so it comes back
    // unchanged and not replaced by, say, the first control.
    EXPECT_EQ(NextInTabOrder(window, 7, true, enabled), 7) << "a control that is not listed";
}

// The walk along the tab order passes every control that cannot take the focus, however many lie
// in a row, reaches as far as the control just before `from`, and starts from a control that has
// just lost the right to the focus as from any other. Controls 0 to 4 as above.
TEST(NextInTabOrder, WalksPastEveryControlThatCannotTakeTheFocus) {
    const std::vector<int> window{0, 1, 2, 3, 4};
    // `takingFocus` holds the controls that accept the focus; those of the window not in it
    // refuse. `from` need not be among them.
    struct Case {
        const char* name;
        std::vector<int> takingFocus;
        int from;
        bool forward;
        int next;
    };
    // The longest walk is four steps in a list of five: from 3 forward, 4, 0 and 1 refuse and 2
    // accepts. A walk one step shorter would miss it and give 3. When none accepts, the answer is
    // `from`, here 1, even though it refuses the focus too.
    const Case cases[] = {
        {"three in a row passed forward", {0, 4}, 0, true, 4},
        {"three in a row passed backward", {0, 4}, 4, false, 0},
        {"the one just before, the far end of a forward walk", {2, 3}, 3, true, 2},
        {"the one just after, the far end of a backward walk", {2, 3}, 2, false, 3},
        {"from a control that cannot take it, forward", {0, 1, 2, 4}, 3, true, 4},
        {"from a control that cannot take it, backward", {0, 1, 2, 4}, 3, false, 2},
        {"none takes it", {}, 1, true, 1},
    };
    for (const Case& c : cases) {
        // The capture by reference is sound because the predicate is used only within this pass of
        // the loop, while `c` still names the same row.
        const auto takesFocus = [&](int control) {
            return std::find(c.takingFocus.begin(), c.takingFocus.end(), control) !=
                   c.takingFocus.end();
        };
        EXPECT_EQ(NextInTabOrder(window, c.from, c.forward, takesFocus), c.next) << c.name;
    }
}
