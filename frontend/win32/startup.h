// The program's start-up routine.
#pragma once

#include <pendulix/exceptions.h>

#include "application.h"

namespace pendulix {

// Builds the main form of class TMainForm into `mainForm`, runs the message loop until it closes,
// and returns the exit code, 0 on every path. A failure before the loop, such as a main form that
// cannot be built, is shown in the error box; an object thrown that is not an Exception shows an
// empty box.
template <class TMainForm>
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

}  // namespace pendulix
