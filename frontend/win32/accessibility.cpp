#include "accessibility.h"

// The identifiers of the annotation services and properties, defined here, where they are used:
// the library that would define them belongs to a DLL the program does not load by itself.
#include <initguid.h>
#include <oleacc.h>

#include <string>

#include "application.h"
#include "form.h"
#include "text_conversion.h"

namespace pendulix {

namespace {

// UI Automation's functions and types as its header for Windows 10 declares them; resolved at run
// time.
struct IRawElementProviderSimple;
enum NotificationKind { NotificationKind_ActionCompleted = 2 };
enum NotificationProcessing { NotificationProcessing_ImportantMostRecent = 1 };
using ClientsAreListening = BOOL(WINAPI*)();
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, NotificationKind,
                                                NotificationProcessing, BSTR, BSTR);
using AllocString = BSTR(WINAPI*)(const OLECHAR*);
using FreeString = void(WINAPI*)(BSTR);

using ComInitialize = HRESULT(WINAPI*)(void*, DWORD);
using ComUninitialize = void(WINAPI*)();
using ComCreateInstance = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);

// Null for a module that failed to load as well as for a function it lacks, so callers need check
// only the result. The inner cast to void (*)() goes through the generic function type that GCC's
// cast-function-type warning accepts.
template <class Function>
Function Resolve(HMODULE module, const char* name) {
    return module != nullptr ? reinterpret_cast<Function>(
                                   reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
                             : nullptr;
}

class SystemServices : public AccessibilityServices {
  public:
    // The order matters: Release and comUninitialize_ run code inside the loaded libraries, so
    // both come before FreeLibrary, and the annotation service goes before the system it was
    // created under. CoUninitialize has to run on the thread that initialised, so the object must
    // be destroyed on the thread that first used it.
    ~SystemServices() override {
        if (annotations_ != nullptr)
            annotations_->Release();
        if (comInitialised_)
            comUninitialize_();
        for (HMODULE module : {automation_, strings_, com_})
            if (module != nullptr)
                FreeLibrary(module);
    }

    void Annotate(HWND control, AccessibleProperty property, std::u16string_view text) override {
        CreateAnnotations();
        if (annotations_ == nullptr)
            return;
        const MSAAPROPID& id =
            property == AccessibleProperty::Name ? PROPID_ACC_NAME : PROPID_ACC_DESCRIPTION;
        if (text.empty())
            annotations_->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, &id, 1);
        else
            annotations_->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF, id,
                                         ToWide(text).c_str());
    }

    void Notify(HWND control, std::u16string_view text) override {
        LoadAutomation();
        // This one null test also covers clientsAreListening_ and the other pointers used below,
        // as LoadAutomation clears raiseNotification_ when one of them is missing.
        if (raiseNotification_ == nullptr || !clientsAreListening_())
            return;
        InitialiseCom();
        IRawElementProviderSimple* provider = nullptr;
        if (FAILED(hostProvider_(control, &provider)) || provider == nullptr)
            return;
        const std::wstring wide = ToWide(text);
        const BSTR shown = allocString_(wide.c_str());
        const BSTR activity = allocString_(L"Pendulix.Result");
        if (shown != nullptr && activity != nullptr)
            raiseNotification_(provider, NotificationKind_ActionCompleted,
                               NotificationProcessing_ImportantMostRecent, shown, activity);
        // Reached also when an allocation failed: SysFreeString accepts null, so whichever string
        // was made is still freed.
        freeString_(shown);
        freeString_(activity);
        // The provider came with a reference that has to be given back. Its type is merely
        // declared here, so Release is called through IUnknown, with which every COM interface
        // begins.
        reinterpret_cast<IUnknown*>(provider)->Release();
    }

  private:
    // The component-object system is loaded by the program itself, not at its start: ole32 and
    // what it brings would delay the window of every run, for the few that have a screen reader.
    void InitialiseCom() {
        if (comLooked_)
            return;
        comLooked_ = true;
        com_ = LoadLibraryW(L"ole32.dll");
        const auto initialize = Resolve<ComInitialize>(com_, "CoInitializeEx");
        comUninitialize_ = Resolve<ComUninitialize>(com_, "CoUninitialize");
        comCreateInstance_ = Resolve<ComCreateInstance>(com_, "CoCreateInstance");
        // A failed CoInitializeEx still keeps comCreateInstance_: on a thread already initialised
        // in the other threading model it returns RPC_E_CHANGED_MODE, and objects can be created
        // all the same. Only a success, S_FALSE included, must be matched by a CoUninitialize,
        // which is what comInitialised_ records.
        if (initialize == nullptr || comUninitialize_ == nullptr || comCreateInstance_ == nullptr)
            comCreateInstance_ = nullptr;
        else
            comInitialised_ = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    }

    // The annotation service, created at the first annotation, once.
    void CreateAnnotations() {
        if (annotationsLooked_)
            return;
        annotationsLooked_ = true;
        InitialiseCom();
        if (comCreateInstance_ == nullptr ||
            FAILED(comCreateInstance_(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IAccPropServices,
                                      reinterpret_cast<void**>(&annotations_))))
            annotations_ = nullptr;
    }

    // Loaded at the first notification, not at start-up: most runs have no one listening.
    void LoadAutomation() {
        if (automationLooked_)
            return;
        automationLooked_ = true;
        automation_ = LoadLibraryW(L"uiautomationcore.dll");
        strings_ = LoadLibraryW(L"oleaut32.dll");
        clientsAreListening_ = Resolve<ClientsAreListening>(automation_, "UiaClientsAreListening");
        hostProvider_ = Resolve<HostProviderFromHwnd>(automation_, "UiaHostProviderFromHwnd");
        raiseNotification_ =
            Resolve<RaiseNotificationEvent>(automation_, "UiaRaiseNotificationEvent");
        allocString_ = Resolve<AllocString>(strings_, "SysAllocString");
        freeString_ = Resolve<FreeString>(strings_, "SysFreeString");
        if (clientsAreListening_ == nullptr || hostProvider_ == nullptr ||
            allocString_ == nullptr || freeString_ == nullptr)
            raiseNotification_ = nullptr;
    }

    // The Looked_ flags are set before the attempt and record that it was made, not that it
    // worked, so a failed load is not tried again for the life of the object.
    bool comLooked_ = false;
    HMODULE com_ = nullptr;
    bool comInitialised_ = false;
    ComUninitialize comUninitialize_ = nullptr;
    ComCreateInstance comCreateInstance_ = nullptr;
    bool annotationsLooked_ = false;
    IAccPropServices* annotations_ = nullptr;
    bool automationLooked_ = false;
    HMODULE automation_ = nullptr;
    HMODULE strings_ = nullptr;
    ClientsAreListening clientsAreListening_ = nullptr;
    HostProviderFromHwnd hostProvider_ = nullptr;
    RaiseNotificationEvent raiseNotification_ = nullptr;
    AllocString allocString_ = nullptr;
    FreeString freeString_ = nullptr;
};

}  // namespace

std::unique_ptr<AccessibilityServices> SystemAccessibilityServices() {
    return std::make_unique<SystemServices>();
}

AccessibilityServices& TForm::Accessibility() const {
    static AccessibilityServices none;
    return owner_ != nullptr && owner_->Accessibility ? *owner_->Accessibility : none;
}

// The names are set when a screen reader first asks, not as the window is built: the services
// would load the component-object system while the user waits for the window, in every run. Every
// control is named, also where the platform reads no label before it.
void TForm::Annotate() {
    if (annotated_)
        return;
    annotated_ = true;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i] != nullptr)
            Accessibility().Annotate(controls_[i], AccessibleProperty::Name,
                                     definition_.Controls[i].AccessibleName);
    for (const auto& [control, description] : descriptions_)
        Accessibility().Annotate(control, AccessibleProperty::Description, description);
}

// The change is told even before any screen reader asked: one that asks because of it reads the
// description kept here.
void TForm::Describe(HWND control, std::u16string_view description) {
    if (description.empty())
        descriptions_.erase(control);
    else
        descriptions_[control] = std::u16string(description);
    if (annotated_)
        Accessibility().Annotate(control, AccessibleProperty::Description, description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void TForm::Announce(HWND control, std::u16string_view text) {
    if (!text.empty())
        Accessibility().Notify(control, text);
}

}  // namespace pendulix
