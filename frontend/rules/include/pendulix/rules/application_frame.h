// The application frame's two decisions, the same on every platform: the start-up routine with
// its guards, and where a failure goes. Each front end's TApplication supplies Initialize,
// MainFormOnTaskBar, CreateForm, Run, ShowException and OnException.
#pragma once

#include <exception>
#include <utility>

#include <pendulix/exceptions.h>

namespace pendulix {

// Builds the main form of class TMainForm into `mainForm`, runs the message loop until it closes,
// and returns the exit code, 0 on every path. A failure before the loop, such as a main form that
// cannot be built, is shown in the error box; an object thrown that is not an Exception shows an
// empty box.
template <class TApplication, class TMainForm>
int RunApplication(TApplication& application, TMainForm*& mainForm) {
    try {
        application.Initialize();
        application.MainFormOnTaskBar = true;
        application.CreateForm(mainForm);
        application.Run();
    } catch (const Exception& e) {
        application.ShowException(e);
    } catch (...) {
        application.ShowException(Exception(u""));
    }
    return 0;
}

// Reports `failure`, which escaped the handling of a message for `sender`: an EAbort is dropped
// silently; another Exception goes to OnException when it is assigned, else to the error box;
// anything else to `showLastResort`. Nothing escapes: when reporting fails too (out of memory,
// say), there is nobody left to tell.
template <class TApplication, class Sender, class LastResort>
void ReportFailure(TApplication& application, Sender sender, const std::exception_ptr& failure,
                   LastResort&& showLastResort) noexcept {
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            if (application.OnException)
                application.OnException(sender, e);
            else
                application.ShowException(e);
        } catch (...) {
            std::forward<LastResort>(showLastResort)(failure);
        }
    } catch (...) {
    }
}

}  // namespace pendulix
