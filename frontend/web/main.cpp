// The page's program: the start-up routine of every front end, run when the module has loaded.
#include <pendulix/utf8.h>

#include "application.h"
#include "unit17.h"

// argv[0] is the module's path, which the page passes as the program's name.
int main(int argc, char** argv) {
    using namespace pendulix;
    static TApplication application(Utf8ToUtf16(argc > 0 ? argv[0] : "Pendulix"));
    return RunApplication(application, Form17);
}
