// How the platform tells the application that the user's regional settings changed.
#pragma once

namespace pendulix {

class TApplication;

// Where the platform announces settings changes with messages of its own, a filter on them is
// installed here; elsewhere the application's locale-change event is the notification.
void WatchPlatformSettingsChanges(TApplication& application);
bool PlatformReportsSettingsNatively();

}  // namespace pendulix
