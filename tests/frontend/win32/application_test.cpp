// The application frame in this process: start-up failures, the routing of what a handler
// throws, the settings broadcasts, and what the main window is made of. Boxes are closed by a
// watcher; the program's own run is driven from outside by the window driver.
#include "application.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pendulix/current_number_separators.h>
#include <pendulix/exceptions.h>
#include <pendulix/rules/application_frame.h>
#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>
#include <pendulix/utf8.h>

#include "accessibility.h"
#include "box_watcher.h"
#include "colours.h"
#include "control_ids.h"
#include "greyed_text.h"
#include "unit17.h"
#include "window_cases.h"

using namespace pendulix;

namespace {

const std::wstring StopBoxTitle = L"Pendulix";  // this test program is Pendulix.<something>.exe

class FormThatFails : public TForm17 {
  public:
    explicit FormThatFails(TApplication* Owner) : TForm17(Owner) { throw Exception(u"Value 5"); }
};

class FormThatThrowsANumber : public TForm17 {
  public:
    explicit FormThatThrowsANumber(TApplication* Owner) : TForm17(Owner) { throw 42; }
};

// Button1's click raises what the test asks for.
class FormThatRaises : public TForm17 {
  public:
    explicit FormThatRaises(TApplication* Owner) : TForm17(Owner) {
        OnClick(Button1, [this] { Raise(); });
    }
    std::function<void()> Raise;
};

void Click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
}

// What a screen reader's first question about a window is, whichever way it asks.
void AskAsAScreenReader(HWND window) {
    SendMessageW(window, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
}

void DispatchPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The program's window, shown, has not loaded the services for screen readers, which would delay
// every start; a screen reader's first question loads them. (The component-object system under
// them is no sign: wine's display driver loads it into every program.) First in this file, before
// anything else has loaded them into the process.
TEST(StartUp, TheServicesForScreenReadersLoadAtTheFirstQuestionOfOne) {
    TApplication application;
    TForm17* form = nullptr;
    application.CreateForm(form);
    form->Show(SW_SHOWNORMAL);
    DispatchPendingMessages();
    EXPECT_EQ(GetModuleHandleW(L"oleacc.dll"), nullptr);
    AskAsAScreenReader(form->Edit1);
    EXPECT_NE(GetModuleHandleW(L"oleacc.dll"), nullptr) << "the annotation service is oleacc's";
}

TEST(StartUp, AMainFormThatCannotBeBuiltIsReportedAndTheExitCodeIsZero) {
    TApplication application;
    EXPECT_EQ(application.Title, u"Pendulix");
    FormThatFails* form = nullptr;
    BoxWatcher watcher;
    EXPECT_EQ(RunApplication(application, form), 0);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(application.MainForm(), nullptr);
    EXPECT_EQ(FindWindowW(L"TForm17", nullptr), nullptr) << "no window of the failed form remains";
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].Text, L"Value 5.");
    EXPECT_EQ(watcher.Boxes()[0].Caption, StopBoxTitle);
    EXPECT_EQ(watcher.Boxes()[0].Buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_TRUE(watcher.Boxes()[0].HasIcon);
    EXPECT_EQ(watcher.Owners()[0], application.Handle()) << "no form is active: the application";
}

class RunningForm : public testing::Test {
  protected:
    void SetUp() override {
        application_.MainFormOnTaskBar = true;
        application_.CreateForm(form_);
        ASSERT_NE(form_, nullptr);
        form_->SetControlText(form_->Edit4, u"before");
    }

    TApplication application_;
    FormThatRaises* form_ = nullptr;
};

// Where each failure goes is the frame's; here, that a failure inside a window message reaches
// it, ends in one real box whose text the platform shows as the program wrote it, and leaves the
// window as it was, still usable.
TEST_F(RunningForm, WhatAHandlerRaisesEndsInOneBoxAndTheWindowStaysAsItWas) {
    const struct {
        const char* name;
        std::function<void()> raise;
        std::wstring shown;
    } cases[] = {
        {"a failed calculation", [] { throw EZeroDivide(u"Floating point division by zero"); },
         L"Floating point division by zero."},
        {"something that is no Exception, its text in UTF-8",
         [] { throw std::runtime_error(std::string(window_cases::ForeignFailureWhat)); },
         std::wstring(window_cases::ForeignFailureShown.begin(),
                      window_cases::ForeignFailureShown.end())},
    };
    for (const auto& c : cases) {
        form_->Raise = c.raise;
        BoxWatcher watcher;
        Click(form_->Button1);
        ASSERT_EQ(watcher.Boxes().size(), 1u) << c.name;
        EXPECT_EQ(watcher.Boxes()[0].Text, c.shown) << c.name;
        EXPECT_EQ(watcher.Boxes()[0].Caption, StopBoxTitle) << c.name;
        EXPECT_EQ(form_->ControlText(form_->Edit4), u"before") << c.name;
        EXPECT_TRUE(IsWindowEnabled(form_->Handle())) << c.name;
    }
}

// The sender handed on is the window whose message was being handled: the button tells its
// parent of the click.
TEST_F(RunningForm, OnExceptionIsToldTheWindowWhoseMessageFailed) {
    BoxWatcher watcher;
    HWND reportedSender = nullptr;
    application_.OnException = [&](HWND sender, const Exception&) { reportedSender = sender; };
    form_->Raise = [] { throw EOverflow(u"Floating point overflow"); };
    Click(form_->Button1);
    EXPECT_TRUE(watcher.Boxes().empty());
    EXPECT_EQ(reportedSender, form_->Handle());
}

// The click as the user makes it: the button's own window tells the form, which calculates.
TEST(MainForm, AClickOnTheButtonRunsTheCalculation) {
    TApplication application;
    TForm17* form = nullptr;
    application.CreateForm(form);
    ASSERT_NE(form, nullptr);
    SetWindowTextW(form->Edit1, L"4");
    SetWindowTextW(form->Edit2, L"1500");
    SetWindowTextW(form->Edit3, L"3000");
    Click(form->Button1);
    EXPECT_EQ(form->ControlText(form->Edit4), u"1,125,000.00");
}

TEST_F(RunningForm, TheMainFormHasItsOwnTaskbarButtonAndTheGlobesSmallImage) {
    wchar_t caption[64] = L"?";
    GetWindowTextW(application_.Handle(), caption, 64);
    EXPECT_STREQ(caption, L"") << "the application's window keeps no caption";
    EXPECT_EQ(GetWindow(form_->Handle(), GW_OWNER), nullptr);
    EXPECT_TRUE(GetWindowLongW(form_->Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW);

    const auto small =
        reinterpret_cast<HICON>(SendMessageW(form_->Handle(), WM_GETICON, ICON_SMALL, 0));
    const auto big =
        reinterpret_cast<HICON>(SendMessageW(form_->Handle(), WM_GETICON, ICON_BIG, 0));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small, big) << "one image for every place";
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(small, &info));
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    const int smallIconSize = GetSystemMetrics(SM_CXSMICON);
    EXPECT_EQ(colour.bmWidth, smallIconSize == 16 ? 16 : colour.bmWidth);
    EXPECT_LE(colour.bmWidth, smallIconSize);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    EXPECT_NE(reinterpret_cast<HICON>(GetClassLongPtrW(form_->Handle(), GCLP_HICON)), small)
        << "the window shows the globe, not the application's icon";
}

// A form whose table names no icon of its own shows the application's, MAINICON, in the title
// bar and on its taskbar button.
class FormWithoutIcon : public TForm {
  public:
    explicit FormWithoutIcon(TApplication* owner) : TForm(owner, Definition()) {}

  private:
    static const FormDefinition& Definition() {
        static const FormDefinition withoutIcon = [] {
            FormDefinition form = Form17Definition;
            form.Name = "FormWithoutIcon";
            form.IconFile.clear();
            return form;
        }();
        return withoutIcon;
    }
};

TEST(MainForm, AFormWithoutAnIconOfItsOwnShowsTheApplications) {
    TApplication application;
    FormWithoutIcon* form = nullptr;
    application.CreateForm(form);
    ASSERT_NE(form, nullptr);
    const HICON applications = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    ASSERT_NE(applications, nullptr);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(form->Handle(), WM_GETICON, ICON_SMALL, 0)),
              applications);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(form->Handle(), WM_GETICON, ICON_BIG, 0)),
              applications);
}

// Every settings broadcast and every "TaskbarCreated", whatever they announce, reach the frame,
// whose rule decides what to read.
TEST(SettingsChange, BothNotificationsReachTheFrame) {
    TApplication application;
    int readings = 0;
    application.ReadFormatSettings = [&] { ++readings; };
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    SendMessageW(application.Handle(), WM_SETTINGCHANGE, 0,
                 reinterpret_cast<LPARAM>(L"Environment"));
    SendMessageW(application.Handle(), WM_SETTINGCHANGE, 0, 0);
    SendMessageW(application.Handle(), taskbarCreated, 0, 0);
    EXPECT_EQ(readings, 3);
}

// The pixel of `control`'s client area on the screen that stands out most from its background:
// the colour of its text, where a stroke covers whole pixels.
COLORREF InkOf(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const HDC screen = GetDC(nullptr);
    const COLORREF background = GetPixel(screen, client.left, client.top);
    const auto distance = [](COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
               std::abs(GetBValue(a) - GetBValue(b));
    };
    COLORREF ink = background;
    for (LONG y = client.top; y < client.bottom; ++y)
        for (LONG x = client.left; x < client.right; ++x)
            if (const COLORREF pixel = GetPixel(screen, x, y);
                distance(pixel, background) > distance(ink, background))
                ink = pixel;
    ReleaseDC(nullptr, screen);
    return ink;
}

// The colour the form's table gives the control named `name` its text in.
COLORREF FormsTextColour(std::string_view name) {
    return ToCOLORREF(*DefinedControl(Form17Definition, name).TextColor);
}

Rgb ToRgb(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// Wine cannot turn High Contrast on: the test stands in for the system's answer, and sets a
// high-contrast colour set as Windows does when the user turns it on ("High Contrast Black"). The
// open window repaints at once, its labels and its result in the system's colours; turned off
// again, with the colours as they were, the labels are the form's red.
TEST(Contrast, HighContrastDrawsTheWindowInTheSystemsColoursAtOnce) {
    TApplication application;
    bool highContrast = false;
    application.HighContrastOn = [&] { return highContrast; };
    application.MainFormOnTaskBar = true;
    TForm17* form = nullptr;
    application.CreateForm(form);
    ASSERT_NE(form, nullptr);
    form->Show(SW_SHOWNORMAL);
    SetForegroundWindow(form->Handle());
    form->SetControlText(form->Edit4, u"1,125,000.00");
    const auto painted = [&] {
        DispatchPendingMessages();
        UpdateWindow(form->Handle());
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sleep(200);
    };
    painted();
    EXPECT_EQ(InkOf(form->Label1), FormsTextColour("Label1")) << "the form's own look";

    const SystemColours highContrastBlack{.Face = {0, 0, 0},
                                          .WindowText = {255, 255, 255},
                                          .Window = {0, 0, 0},
                                          .GrayText = {63, 242, 63},
                                          .ButtonText = {255, 255, 255}};
    int elements[] = {COLOR_BTNFACE, COLOR_WINDOWTEXT, COLOR_WINDOW, COLOR_GRAYTEXT, COLOR_BTNTEXT};
    const COLORREF highContrastColours[] = {
        ToCOLORREF(highContrastBlack.Face), ToCOLORREF(highContrastBlack.WindowText),
        ToCOLORREF(highContrastBlack.Window), ToCOLORREF(highContrastBlack.GrayText),
        ToCOLORREF(highContrastBlack.ButtonText)};
    COLORREF saved[std::size(elements)];
    for (std::size_t i = 0; i < std::size(elements); ++i)
        saved[i] = GetSysColor(elements[i]);
    highContrast = true;
    ASSERT_TRUE(SetSysColors(static_cast<int>(std::size(elements)), elements, highContrastColours));
    painted();
    const COLORREF labelInk = InkOf(form->Label3), resultInk = InkOf(form->Edit4);
    highContrast = false;
    SetSysColors(static_cast<int>(std::size(elements)), elements, saved);
    painted();
    // Held to the colours the system was given: its text colour, and its grey made readable on
    // its face where it would not read.
    EXPECT_EQ(labelInk, ToCOLORREF(highContrastBlack.WindowText)) << "a label in High Contrast";
    EXPECT_TRUE(greyed_text::ReadableFrom(ToRgb(resultInk), highContrastBlack.GrayText,
                                          highContrastBlack.Face))
        << "the result in High Contrast";
    EXPECT_EQ(InkOf(form->Label3), FormsTextColour("Label3")) << "High Contrast off again";
}

// What the system answers this process for High Contrast, in place of wine's, which sets no flag
// at all: the import table's entry for SystemParametersInfoW points to a stand-in for as long as
// the object lives, which answers SPI_GETHIGHCONTRAST with the flags given and passes everything
// else on.
class SystemHighContrastFlags {
  public:
    using Function = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT);

    explicit SystemHighContrastFlags(DWORD flags) : entry_(ImportEntry()) {
        Flags = flags;
        if (entry_ != nullptr) {
            System = *entry_;
            Point(&StandIn);
        }
    }
    ~SystemHighContrastFlags() {
        if (entry_ != nullptr)
            Point(System);
    }
    SystemHighContrastFlags(const SystemHighContrastFlags&) = delete;
    SystemHighContrastFlags& operator=(const SystemHighContrastFlags&) = delete;

    bool Standing() const { return entry_ != nullptr; }

  private:
    static inline DWORD Flags = 0;
    static inline Function System = nullptr;

    static BOOL WINAPI StandIn(UINT action, UINT parameter, PVOID data, UINT update) {
        const BOOL answered = System(action, parameter, data, update);
        if (action == SPI_GETHIGHCONTRAST && answered && data != nullptr)
            static_cast<HIGHCONTRASTW*>(data)->dwFlags = Flags;
        return answered;
    }

    // Where this program's calls of user32's SystemParametersInfoW go.
    static Function* ImportEntry() {
        auto* const image = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
        const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
            image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports =
            headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* library =
                 reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(image + imports.VirtualAddress);
             library->Name != 0; ++library) {
            if (lstrcmpiA(reinterpret_cast<const char*>(image + library->Name), "user32.dll") != 0)
                continue;
            auto* names =
                reinterpret_cast<const IMAGE_THUNK_DATA*>(image + library->OriginalFirstThunk);
            auto* entries = reinterpret_cast<IMAGE_THUNK_DATA*>(image + library->FirstThunk);
            for (; names->u1.AddressOfData != 0; ++names, ++entries)
                if (!IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal) &&
                    std::string_view(
                        reinterpret_cast<const char*>(reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(
                                                          image + names->u1.AddressOfData)
                                                          ->Name)) == "SystemParametersInfoW")
                    return reinterpret_cast<Function*>(&entries->u1.Function);
        }
        return nullptr;
    }

    void Point(Function function) {
        DWORD protection = 0;
        VirtualProtect(entry_, sizeof *entry_, PAGE_READWRITE, &protection);
        *entry_ = function;
        VirtualProtect(entry_, sizeof *entry_, protection, &protection);
    }

    Function* entry_;
};

// High Contrast as the system reports it, through the program's own question: with no flag (as
// wine reports it), and available but off (what a Windows reports by default: HCF_AVAILABLE with
// the hot key's flags), the labels keep the form's red; turned on, they take the system's text
// colour.
TEST(Contrast, OnlyHighContrastTurnedOnTakesTheFormsColoursAway) {
    const COLORREF formsRed = [] {
        const Rgb red = *DefinedControl(Form17Definition, "Label1").TextColor;
        return RGB(red.Red, red.Green, red.Blue);
    }();
    const struct {
        const char* What;
        DWORD Flags;
        COLORREF LabelInk;
    } rows[] = {
        {"no flag", 0, formsRed},
        {"available, off",
         HCF_AVAILABLE | HCF_HOTKEYACTIVE | HCF_CONFIRMHOTKEY | HCF_HOTKEYSOUND | HCF_INDICATOR |
             HCF_HOTKEYAVAILABLE,
         formsRed},
        {"on", HCF_AVAILABLE | HCF_HIGHCONTRASTON, GetSysColor(COLOR_WINDOWTEXT)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        const SystemHighContrastFlags reported(row.Flags);
        ASSERT_TRUE(reported.Standing()) << "the program asks the system elsewhere";
        TApplication application;
        application.MainFormOnTaskBar = true;
        TForm17* form = nullptr;
        application.CreateForm(form);
        ASSERT_NE(form, nullptr);
        form->Show(SW_SHOWNORMAL);
        DispatchPendingMessages();
        UpdateWindow(form->Handle());
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sleep(200);
        EXPECT_EQ(InkOf(form->Label1), row.LabelInk);
    }
}

// The user's decimal symbol changed the way the regional settings dialog changes it, then
// announced; put back afterwards.
TEST(SettingsChange, ABroadcastMakesTheNextCalculationUseTheNewMark) {
    wchar_t saved[16] = {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 16), 0);
    TApplication application;
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
    const char16_t before = CurrentNumberSeparators().DecimalMark;
    SendMessageW(application.Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    const char16_t after = CurrentNumberSeparators().DecimalMark;
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
    SendMessageW(application.Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(before, u'.') << "changed only by the broadcast";
    EXPECT_EQ(after, u',');
    EXPECT_EQ(CurrentNumberSeparators().DecimalMark, static_cast<char16_t>(saved[0]));
}

// What a form asks of the services for assistive technology, in order. Wine's own services answer
// no queries, so the calls themselves are what the test reads.
struct ServicesCall {
    std::string What;  // "name", "description" or "notification"
    HWND Control;
    std::u16string Text;
    friend bool operator==(const ServicesCall&, const ServicesCall&) = default;
};

void PrintTo(const ServicesCall& call, std::ostream* out) {
    *out << call.What << " of " << call.Control << ": \"" << Utf16ToUtf8(call.Text) << "\"";
}

// Writes the calls where the test keeps them, so that they outlive the application.
class RecordingServices : public AccessibilityServices {
  public:
    explicit RecordingServices(std::vector<ServicesCall>& calls) : calls_(calls) {}

    void Annotate(HWND control, AccessibleProperty property, std::u16string_view text) override {
        calls_.push_back({property == AccessibleProperty::Name ? "name" : "description", control,
                          std::u16string(text)});
    }
    void Notify(HWND control, std::u16string_view text) override {
        calls_.push_back({"notification", control, std::u16string(text)});
    }

  private:
    std::vector<ServicesCall>& calls_;
};

// The calls that are not of `what`.
std::vector<ServicesCall> CallsOtherThan(const std::vector<ServicesCall>& calls,
                                         std::string_view what) {
    std::vector<ServicesCall> others;
    for (const ServicesCall& call : calls)
        if (call.What != what)
            others.push_back(call);
    return others;
}

// The description changes the system announces from this process, as the controls they concern.
class DescriptionChanges {
  public:
    DescriptionChanges()
        : hook_(SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE,
                                nullptr, Record, GetCurrentProcessId(), GetCurrentThreadId(),
                                WINEVENT_OUTOFCONTEXT)) {
        seen_.clear();
    }
    ~DescriptionChanges() { UnhookWinEvent(hook_); }

    // The events so far; those not yet delivered come with this thread's messages.
    std::vector<HWND> Seen() {
        DispatchPendingMessages();
        return std::exchange(seen_, {});
    }

  private:
    static void CALLBACK Record(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                                DWORD) {
        if (object == OBJID_CLIENT && child == CHILDID_SELF)
            seen_.push_back(window);
    }

    static inline std::vector<HWND> seen_;
    HWINEVENTHOOK hook_;
};

// The main window shown as the program shows it, with services that record what they are asked.
class AccessibleForm : public testing::Test {
  protected:
    void SetUp() override {
        application_.Accessibility = std::make_unique<RecordingServices>(calls_);
        application_.MainFormOnTaskBar = true;
        application_.CreateForm(form_);
        ASSERT_NE(form_, nullptr);
        form_->Show(SW_SHOWNORMAL);
        DispatchPendingMessages();
        ASSERT_EQ(calls_, std::vector<ServicesCall>{})
            << "nothing is asked of the services before a screen reader asks";
    }

    std::vector<ServicesCall> calls_;  // declared first: the application clears names as it ends
    TApplication application_;
    TForm17* form_ = nullptr;
};

// The names are set from the form's table at a screen reader's first question, whichever of the
// form's windows it asks about, and once: a field as its label reads, the button by its caption.
// They go with the window; a window no screen reader asked about leaves the services alone to the
// end.
TEST(ScreenReaders, EveryControlIsNamedFromTheFormsTableWhenTheFirstAsksUntilTheWindowGoes) {
    // clang-format 14 and 19 space a pointer-to-member declarator differently, but not an alias.
    using FormControl = HWND TForm17::*;
    const struct {
        const char* name;
        bool asks;
        FormControl control;  // none: the form's own window
    } cases[] = {
        {"asked about the form", true, nullptr},
        {"asked about a label", true, &TForm17::Label1},
        {"asked about the result field", true, &TForm17::Edit4},
        {"asked about the button", true, &TForm17::Button1},
        {"never asked", false, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<ServicesCall> calls;
        std::map<HWND, std::u16string> expected;
        {
            TApplication application;
            application.Accessibility = std::make_unique<RecordingServices>(calls);
            TForm17* form = nullptr;
            application.CreateForm(form);
            form->Show(SW_SHOWNORMAL);
            DispatchPendingMessages();
            EXPECT_EQ(calls, std::vector<ServicesCall>{}) << c.name << ": before the question";
            for (std::size_t i = 0; i < Form17Definition.Controls.size(); ++i)
                expected[GetDlgItem(form->Handle(), ControlId(i))] =
                    Form17Definition.Controls[i].AccessibleName;
            if (c.asks) {
                AskAsAScreenReader(c.control != nullptr ? form->*c.control : form->Handle());
                AskAsAScreenReader(form->Edit2);
                std::map<HWND, std::u16string> named;
                for (const ServicesCall& call : calls)
                    if (call.What == "name")
                        named[call.Control] = call.Text;
                EXPECT_EQ(named, expected) << c.name;
                // A field is named by the caption of the label that names it, a button by its own.
                for (const ControlDefinition& control : Form17Definition.Controls) {
                    if (!control.LabelFor.empty()) {
                        EXPECT_EQ(named[form->ControlNamed(control.LabelFor)], control.Text)
                            << c.name << ": " << control.LabelFor << " named by " << control.Name;
                    }
                    if (control.Kind == ControlKind::Button) {
                        EXPECT_EQ(named[form->ControlNamed(control.Name)], control.Text)
                            << c.name << ": " << control.Name;
                    }
                }
                EXPECT_EQ(calls.size(), expected.size()) << c.name << ": each named once";
            } else {
                SetWindowTextW(form->Edit1, L"4");
                SetWindowTextW(form->Edit2, L"1500");
                SetWindowTextW(form->Edit3, L"3000");
                Click(form->Button1);
                EXPECT_EQ(CallsOtherThan(calls, "notification"), std::vector<ServicesCall>{})
                    << c.name << ": a calculation is only announced";
            }
            calls.clear();
        }
        std::map<HWND, std::vector<std::string>> cleared;
        for (const ServicesCall& call : calls) {
            EXPECT_EQ(call.Text, u"") << c.name << ": " << call.What << " at the end";
            cleared[call.Control].push_back(call.What);
        }
        if (c.asks)
            for (const auto& [control, name] : expected)
                EXPECT_EQ(cleared[control], (std::vector<std::string>{"name", "description"}))
                    << c.name << ": the end of " << Utf16ToUtf8(name);
        else
            EXPECT_EQ(calls, std::vector<ServicesCall>{}) << c.name << ": at the end";
    }
}

// Each calculation is described on the button and announced, the same result again too; an
// entry's change takes the description away, once; a failure announces nothing of its own. Before
// any screen reader asked, the change is told and the result announced, and the one that asks
// later reads the description of the latest result.
TEST_F(AccessibleForm, TheResultIsDescribedOnTheButtonUntilAnEntryChanges) {
    using Call = ServicesCall;
    const HWND button = form_->Button1;
    SetWindowTextW(form_->Edit1, L"4");
    SetWindowTextW(form_->Edit2, L"1500");
    SetWindowTextW(form_->Edit3, L"3000");
    DescriptionChanges changes;

    Click(button);
    SetWindowTextW(form_->Edit2, L"1501");
    Click(button);
    EXPECT_EQ(calls_, (std::vector<Call>{{"notification", button, u"X = 1,125,000.00"},
                                         {"notification", button, u"X = 1,125,750.00"}}));
    EXPECT_EQ(changes.Seen(), (std::vector<HWND>{button, button, button}))
        << "each result and the entry's change, before anyone asked";
    calls_.clear();
    AskAsAScreenReader(form_->Handle());
    const Call described{"description", button, u"X = 1,125,750.00"};
    EXPECT_EQ(CallsOtherThan(calls_, "name"), std::vector<Call>{described});

    calls_.clear();
    Click(button);
    Click(button);
    const Call announced{"notification", button, u"X = 1,125,750.00"};
    EXPECT_EQ(calls_, (std::vector<Call>{described, announced, described, announced}));
    EXPECT_EQ(changes.Seen(), (std::vector<HWND>{button, button}));

    calls_.clear();
    SetWindowTextW(form_->Edit2, L"1502");
    SetWindowTextW(form_->Edit3, L"3001");
    EXPECT_EQ(calls_, (std::vector<Call>{{"description", button, u""}}));
    EXPECT_EQ(changes.Seen(), std::vector<HWND>{button});

    calls_.clear();
    SetWindowTextW(form_->Edit1, L"0");
    BoxWatcher watcher;
    Click(button);
    EXPECT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(calls_, std::vector<Call>{}) << "the box is the system's own";
    EXPECT_EQ(form_->ControlText(form_->Edit4), u"1,125,750.00");
}

}  // namespace
