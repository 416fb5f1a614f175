// The page's program: the start-up routine of every front end, run when the module has loaded.
#include <emscripten/val.h>

#include <pendulix/utf8.h>

#include "application.h"
#include "unit17.h"

// argv[0] is the module's path, which the page passes as the program's name.
int main(int argc, char** argv) {
    using namespace pendulix;
    // Run by node, the module only answers the protocol: there is no document to show a form in.
    if (emscripten::val::global("document").isUndefined())
        return 0;
    static TApplication application(Utf8ToUtf16(argc > 0 ? argv[0] : "Pendulix"));
    return RunApplication(application, Form17);
}
