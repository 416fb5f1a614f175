#include "settings_change.h"

#include "application.h"
#include "exception_guard.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <QAbstractNativeEventFilter>
#endif

namespace pendulix {

#ifdef Q_OS_WIN

namespace {

// Every WM_SETTINGCHANGE, whatever it announces, and the taskbar's re-creation (after which the
// shell may have new settings) lead to a refresh. The message then goes on as usual.
class SettingsChangeFilter : public QAbstractNativeEventFilter {
  public:
    SettingsChangeFilter() : taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG" || Application == nullptr)
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE ||
            (taskbarCreated_ != 0 && msg->message == taskbarCreated_)) {
            CallGuarded(Application, [] { Application->SettingsChanged(); });
        }
        return false;
    }

  private:
    UINT taskbarCreated_;
};

}  // namespace

void WatchPlatformSettingsChanges(TApplication& application) {
    static SettingsChangeFilter filter;
    application.installNativeEventFilter(&filter);
}

bool PlatformReportsSettingsNatively() {
    return true;
}

#else

void WatchPlatformSettingsChanges(TApplication&) {}

bool PlatformReportsSettingsNatively() {
    return false;
}

#endif

}  // namespace pendulix
