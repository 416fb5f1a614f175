// The application on a page: the frame's platform operations answered by the document. The
// browser runs the message loop; the page's script hands each event to the program's
// DispatchEvent.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include <pendulix/rules/application_frame.h>

#include "form.h"

namespace pendulix {

// A sender is the id of the element the event was for.
class TApplication : public TApplicationFrame<TApplication, std::string, TForm> {
  public:
    // `modulePath` is the path of the program's module (/Pendulix.js): the title comes from its
    // name, as the desktop's comes from the executable's.
    explicit TApplication(std::u16string_view modulePath);
    ~TApplication();

    // The page's one modal <dialog> with `text` under `caption` and an OK button, shown with
    // showModal(): the rest of the page is inert until it is closed, and the focus then goes back
    // where it was. The browser cannot wait for it, so the answer is OK at once.
    int ShowModalBox(std::u16string_view text, std::u16string_view caption, unsigned flags);
    // The element that has the focus.
    emscripten::val SavedFocus() const;
    // Called while the box is still open, since the browser cannot wait for it: the element is
    // given its focus back when the box closes (BoxClosed). A box shown over a box keeps the
    // element the first one took the focus from.
    void RestoreFocus(const emscripten::val& focus);
    void CancelMouseCapture() noexcept {}
    void MainFormCreated(TForm& form);
    // Shows the form (TForm::Show); the browser's own loop then brings the events.
    void RunMessageLoop(TForm& form);
    // A page is closed by its reader, never by the program.
    void Terminate() {}

    // The box was closed: the focus goes back to the element that had it.
    void BoxClosed();
};

static_assert(ApplicationPlatform<TApplication>);

// The application, from its construction to its destruction.
extern TApplication* Application;

// Every event the page's script passes on, as a message loop dispatches a message: the element's
// id is the sender, and what its handling throws goes to the application's one handler. The
// language's change reaches the frame, the box's closing the application, anything else the main
// form.
void DispatchEvent(emscripten::val event);

}  // namespace pendulix
