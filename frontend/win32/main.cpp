#include <windows.h>

#include <pendulix/rules/application_frame.h>

#include "application.h"
#include "unit17.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*showCommand*/) {
    try {
        pendulix::TApplication application;
        return pendulix::RunApplication(application, pendulix::Form17);
    } catch (...) {
        // Not even the application object could be built: there is no box to tell it in, and the
        // exit code stays 0.
        return 0;
    }
}
