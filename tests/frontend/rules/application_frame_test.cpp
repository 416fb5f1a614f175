// The application frame over a platform of the test's own, which writes down the boxes it is asked
// to show: the start-up routine, where each kind of failure goes, and the settings refresh.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <pendulix/rules/application_frame.h>

using namespace pendulix;

namespace {

// One call of ShowModalBox as it was recorded. The defaulted equality compares text, caption and
// flags, so comparing two vectors of boxes checks their number and order as well.
struct ShownBox {
    std::u16string Text;
    std::u16string Caption;
    unsigned Flags = 0;
    friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShownBox. It prints lengths because a narrow stream has no output for char16_t text.
void PrintTo(const ShownBox& box, std::ostream* out) {
    *out << "box of " << box.Text.size() << " units under a caption of " << box.Caption.size()
         << ", flags " << box.Flags;
}

class TTestForm {
  public:
    // Virtual, so that a form destroyed through a pointer to this base still runs the destructor
    // of its own class.
    virtual ~TTestForm() = default;
};

// Declared ahead because the form constructors take a pointer to the application, whose class in
// turn names TTestForm as its form type.
class TTestApplication;

class TPlainForm : public TTestForm {
  public:
    explicit TPlainForm(TTestApplication* owner);
    TTestApplication* Owner;
    // What the form saw of its owner's taskbar flag while it was being built.
    bool OnTaskBarWhenBuilt = false;
};

class TFormThatFails : public TTestForm {
  public:
    // The throw leaves the constructor, so no object ever exists and there is nothing to hand back
    // to the caller.
    explicit TFormThatFails(TTestApplication*) { throw EConvertError(u"Control Button1 missing"); }
};

class TFormThatThrowsANumber : public TTestForm {
  public:
    // An int derives from neither Exception nor std::exception, so only a catch-all handler can
    // stop it.
    explicit TFormThatThrowsANumber(TTestApplication*) { throw 42; }
};

// Events are for controls named by a text.
class TTestApplication : public TApplicationFrame<TTestApplication, const char*, TTestForm> {
  public:
    // The title rule has its own tests; a name already in lower case but for its first letter
    // needs no case mapping.
    TTestApplication()
        : TApplicationFrame(u"/opt/calc/Pendulix.bin", u'/',
                            [](std::u16string_view text) { return std::u16string(text); }) {}

    // Copies both views into strings, since the recorded box is compared long after the call. With
    // BoxesFail set it throws before recording anything, so Boxes stays empty.
    int ShowModalBox(std::u16string_view text, std::u16string_view caption, unsigned flags) {
        if (BoxesFail)
            throw std::bad_alloc();
        // Notes how many cancels came before this box. The entries run parallel to Boxes, which
        // lets a test check the order of the two events and not just their counts.
        CaptureCancelsBeforeEachBox.push_back(CaptureCancels);
        Boxes.push_back({std::u16string(text), std::u16string(caption), flags});
        // A modal box takes the focus. Without this line Focus would still read "Edit2" after a
        // box even if the frame never called RestoreFocus.
        Focus = "the box's OK button";
        return 1;
    }
    const char* SavedFocus() const { return Focus; }
    void RestoreFocus(const char* focus) { Focus = focus; }
    void CancelMouseCapture() noexcept { ++CaptureCancels; }
    void MainFormCreated(TTestForm& form) {
        // Throws before the form is recorded, so a refused form never appears in MainFormsCreated.
        if (MainFormCreationFails)
            throw Exception(u"No window for the main form");
        MainFormsCreated.push_back(&form);
    }
    // Returns at once instead of waiting for events, so that Run comes back to the test.
    void RunMessageLoop(TTestForm& mainForm) { LoopsRun.push_back(&mainForm); }
    void Terminate() {}

    std::vector<ShownBox> Boxes;
    std::vector<int> CaptureCancelsBeforeEachBox;
    const char* Focus = "Edit2";
    bool BoxesFail = false;
    bool MainFormCreationFails = false;
    int CaptureCancels = 0;
    std::vector<TTestForm*> MainFormsCreated;
    std::vector<TTestForm*> LoopsRun;
};

// Defined down here because it reads a member of TTestApplication, which is only complete after
// its class body.
TPlainForm::TPlainForm(TTestApplication* owner)
    : Owner(owner), OnTaskBarWhenBuilt(owner->MainFormOnTaskBar) {}

// The flags expected on each box that reports a failure.
constexpr unsigned StopBox = MessageBoxOk | MessageBoxIconStop;

// The standard library's own what() texts are ASCII, one code unit a character.
std::u16string AsciiText(std::string_view text) {
    // Widens each char to one char16_t, which is right for ASCII alone: the bytes of a longer
    // UTF-8 sequence would each become a unit of their own.
    return {text.begin(), text.end()};
}

TEST(StartUp, BuildsTheMainFormRunsTheLoopAndReturnsZero) {
    TTestApplication application;
    // The title comes from the path given to the constructor: "/opt/calc/Pendulix.bin" loses its
    // directory and its extension and leaves "Pendulix".
    EXPECT_EQ(application.Title, u"Pendulix");
    TPlainForm* mainForm = nullptr;
    EXPECT_EQ(RunApplication(application, mainForm), 0);
    // ASSERT rather than EXPECT, because the lines after it dereference the pointer.
    ASSERT_NE(mainForm, nullptr);
    EXPECT_EQ(mainForm->Owner, &application);
    EXPECT_TRUE(application.MainFormOnTaskBar);
    EXPECT_EQ(application.MainForm(), mainForm);
    EXPECT_EQ(application.MainFormsCreated, std::vector<TTestForm*>{mainForm});
    EXPECT_EQ(application.LoopsRun, std::vector<TTestForm*>{mainForm});
    EXPECT_TRUE(application.Terminated());
    EXPECT_TRUE(application.Boxes.empty());

    TPlainForm* second = nullptr;
    application.CreateForm(second);
    EXPECT_EQ(application.MainForm(), mainForm) << "the first form stays the main form";
    EXPECT_EQ(application.Forms().size(), 2u);
}

// The start-up routine's order, and what the frame does when the platform cannot take the main
// form or is asked to run without one.
TEST(StartUp, TheFlagComesBeforeTheFormAndAFormThePlatformRefusesIsGone) {
    {
        // Each block has an application of its own, so forms and boxes recorded in one cannot
        // count in the next.
        TTestApplication application;
        TPlainForm* mainForm = nullptr;
        RunApplication(application, mainForm);
        ASSERT_NE(mainForm, nullptr);
        EXPECT_TRUE(mainForm->OnTaskBarWhenBuilt) << "the taskbar flag is set before the form";
        TPlainForm* second = nullptr;
        application.CreateForm(second);
        EXPECT_EQ(application.MainFormsCreated.size(), 1u) << "told of the first form alone";
    }
    {
        TTestApplication application;
        // Here the form is fully built before the platform throws, unlike TFormThatFails. The
        // frame therefore has something to undo: the caller's pointer, the main form and the list
        // of forms must all end up empty.
        application.MainFormCreationFails = true;
        TPlainForm* mainForm = nullptr;
        EXPECT_EQ(RunApplication(application, mainForm), 0);
        EXPECT_EQ(mainForm, nullptr);
        EXPECT_EQ(application.MainForm(), nullptr);
        EXPECT_TRUE(application.Forms().empty()) << "the refused form is destroyed";
        EXPECT_TRUE(application.LoopsRun.empty());
        // The text was thrown without a full stop; the box adds one.
        EXPECT_EQ(application.Boxes,
                  (std::vector<ShownBox>{{u"No window for the main form.", u"Pendulix", StopBox}}));
    }
    {
        TTestApplication application;
        // CreateForm was not called, so there is no main form to hand to the message loop.
        application.Run();
        EXPECT_TRUE(application.LoopsRun.empty()) << "no main form: Run returns at once";
        EXPECT_FALSE(application.Terminated());
    }
}

TEST(StartUp, AFailureBeforeTheLoopIsShownAndTheExitCodeIsStillZero) {
    {
        TTestApplication application;
        TFormThatFails* form = nullptr;
        // The failure is caught inside RunApplication: a box appears, the loop is skipped, and the
        // result is 0 just as after a normal run.
        EXPECT_EQ(RunApplication(application, form), 0);
        EXPECT_EQ(form, nullptr);
        EXPECT_EQ(application.MainForm(), nullptr);
        EXPECT_TRUE(application.LoopsRun.empty());
        EXPECT_EQ(application.Boxes,
                  (std::vector<ShownBox>{{u"Control Button1 missing.", u"Pendulix", StopBox}}));
    }
    {
        TTestApplication application;
        TFormThatThrowsANumber* form = nullptr;
        EXPECT_EQ(RunApplication(application, form), 0);
        EXPECT_EQ(application.Boxes, (std::vector<ShownBox>{{u"", u"Pendulix", StopBox}}))
            << "an object that is no Exception: an empty box";
    }
}

// What a guarded handler throws, and what the user then sees. The last-resort text is what() in
// UTF-8, so the same bytes give the same box on every platform.
TEST(HandleException, EachKindOfFailureGoesWhereItBelongs) {
    // Each row pairs a throw with the boxes it must give; an empty list means no box at all. The
    // full stop is added to the text of an Exception only: "Floating point division by zero" gains
    // one, "disk on fire" does not.
    const struct {
        const char* name;
        // A std::function, since each lambda has a type of its own and the rows must share one.
        std::function<void()> raise;
        std::vector<ShownBox> shown;
    } cases[] = {
        {"a failed calculation",
         [] { throw EZeroDivide(u"Floating point division by zero"); },
         {{u"Floating point division by zero.", u"Pendulix", StopBox}}},
        {"an EAbort is silent", [] { throw EAbort(u"Operation aborted"); }, {}},
        {"ASCII from the standard library",
         [] { throw std::runtime_error("disk on fire"); },
         {{u"disk on fire", u"Pendulix", StopBox}}},
        {"UTF-8 from the program's own reports",
         [] { throw std::runtime_error("disco em chamas: n\xC3\xA3o \xE2\x82\xAC"); },
         {{u"disco em chamas: n\u00E3o \u20AC", u"Pendulix", StopBox}}},
        {"bytes that are no UTF-8",
         [] { throw std::runtime_error("caf\xE9"); },
         {{u"caf\uFFFD", u"Pendulix", StopBox}}},
        {"an object without a text", [] { throw 42; }, {{u"", u"Pendulix", StopBox}}},
        // Each kind of the standard library's exceptions a handler can let out; the library's own
        // texts are read from the objects, since they differ from one library to another.
        {"a logic error",
         [] { throw std::logic_error("precondition broken"); },
         {{u"precondition broken", u"Pendulix", StopBox}}},
        {"an invalid argument",
         [] { throw std::invalid_argument("stod"); },
         {{u"stod", u"Pendulix", StopBox}}},
        {"a range error",
         [] { throw std::range_error("result out of range"); },
         {{u"result out of range", u"Pendulix", StopBox}}},
        {"an index out of range",
         [] { throw std::out_of_range("vector::at"); },
         {{u"vector::at", u"Pendulix", StopBox}}},
        {"an allocation failure",
         [] { throw std::bad_alloc(); },
         {{AsciiText(std::bad_alloc().what()), u"Pendulix", StopBox}}},
        {"a plain std::exception",
         [] { throw std::exception(); },
         {{AsciiText(std::exception().what()), u"Pendulix", StopBox}}},
    };
    for (const auto& c : cases) {
        // A new application for each row keeps the counts at one failure. CallGuarded is static
        // and is not handed this object, yet the box must arrive in it.
        TTestApplication application;
        TTestApplication::CallGuarded("Button1", c.raise);
        EXPECT_EQ(application.Boxes, c.shown) << c.name;
        EXPECT_EQ(application.CaptureCancels, 1) << c.name;
    }
}

// The capture ends before the box takes the mouse, and also when no box follows.
TEST(HandleException, TheMouseCaptureEndsBeforeTheBox) {
    TTestApplication application;
    TTestApplication::CallGuarded("Button1", [] { throw EAbort(u"Operation aborted"); });
    EXPECT_EQ(application.CaptureCancels, 1);
    TTestApplication::CallGuarded("Button1", [] { throw EOverflow(u"Floating point overflow"); });
    TTestApplication::CallGuarded("Button1", [] { throw 42; });
    // The EAbort brings the count to 1 without a box, the overflow to 2 and the number to 3, so
    // the two boxes see 2 and 3. Were the capture cancelled after the box, they would see 1 and 2.
    EXPECT_EQ(application.CaptureCancelsBeforeEachBox, (std::vector<int>{2, 3}));
}

TEST(HandleException, OnExceptionReplacesTheBoxAndNothingEscapesAFailingBox) {
    TTestApplication application;
    std::string sender;
    std::u16string message;
    // Copies what it is given, because the exception is gone once CallGuarded returns. The message
    // arrives as it was thrown, without the full stop a box would add.
    application.OnException = [&](const char* s, const Exception& e) {
        sender = s;
        message = e.Message();
    };
    TTestApplication::CallGuarded("Button1", [] { throw EOverflow(u"Floating point overflow"); });
    EXPECT_TRUE(application.Boxes.empty());
    EXPECT_EQ(sender, "Button1");
    EXPECT_EQ(message, u"Floating point overflow");

    // With the handler cleared, failures go to the box again, which now throws bad_alloc itself.
    // Both routes are tried, an Exception and a standard library one; anything that escaped
    // CallGuarded would fail the test.
    application.OnException = nullptr;
    application.BoxesFail = true;
    TTestApplication::CallGuarded("Button1", [] { throw EOverflow(u"Floating point overflow"); });
    TTestApplication::CallGuarded("Button1", [] { throw std::runtime_error("disk on fire"); });
    EXPECT_TRUE(application.Boxes.empty());
}

TEST(ShowMessageBox, AVeryLongTextIsShownShortened) {
    TTestApplication application;
    const std::u16string message(5000, u'x');
    application.ShowMessageBox(message, application.Title, StopBox);
    ASSERT_EQ(application.Boxes.size(), 1u);
    EXPECT_EQ(application.Boxes[0].Text, MessageForDisplay(message));
    // Guards the check above, which would also pass if MessageForDisplay returned all 5000 units
    // unchanged.
    EXPECT_LT(application.Boxes[0].Text.size(), message.size());
}

// After a box of its own and after the error box alike.
TEST(ShowMessageBox, TheFocusComesBackWhereItWasAfterTheBox) {
    TTestApplication application;
    application.ShowMessageBox(u"Floating point overflow.", application.Title, StopBox);
    // Proves that a box did appear and moved the focus; otherwise "Edit2" would merely be the
    // starting value.
    ASSERT_EQ(application.Boxes.size(), 1u);
    EXPECT_STREQ(application.Focus, "Edit2");
    TTestApplication::CallGuarded("Button1", [] { throw EOverflow(u"Floating point overflow"); });
    ASSERT_EQ(application.Boxes.size(), 2u);
    EXPECT_STREQ(application.Focus, "Edit2");
}

TEST(SettingsChanged, ReadsTheMarksAgainUnlessUpdateFormatSettingsIsOff) {
    TTestApplication application;
    int readings = 0;
    // Counts the readings in place of doing one, so the second SettingsChanged must leave the
    // count at 1.
    application.ReadFormatSettings = [&] { ++readings; };
    application.SettingsChanged();
    EXPECT_EQ(readings, 1);
    application.UpdateFormatSettings = false;
    application.SettingsChanged();
    EXPECT_EQ(readings, 1);
}

}  // namespace
