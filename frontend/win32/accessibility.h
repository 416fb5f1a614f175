// What a screen reader learns of the window beyond what the Win32 controls tell it themselves: a
// name for each control set from the form's table, and the result described on the button and
// announced.
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

namespace pendulix {

enum class AccessibleProperty { Name, Description };

// The system's services for assistive technology. This base class is a system without any: it
// annotates and notifies nothing.
class AccessibilityServices {
  public:
    virtual ~AccessibilityServices() = default;

    // Sets `property` of `control` to `text`, in place of what the control says itself; an empty
    // text takes the annotation away.
    virtual void Annotate(HWND /*control*/, AccessibleProperty /*property*/,
                          std::u16string_view /*text*/) {}

    // Has assistive technology read `text` out as the result of an action on `control`.
    virtual void Notify(HWND /*control*/, std::u16string_view /*text*/) {}
};

// The services this system has, found when the program runs, so that it starts on a system
// without them: the dynamic annotation of Microsoft Active Accessibility, and notifications of UI
// Automation (Windows 10 version 1709 and later). Creating them loads nothing: the component-object
// system is loaded and initialised on the calling thread at the first annotation, and at the first
// notification that a client listens to.
std::unique_ptr<AccessibilityServices> SystemAccessibilityServices();

}  // namespace pendulix
