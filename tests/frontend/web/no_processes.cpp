// Emscripten's C library declares wait4 but has no definition of it: a browser starts no
// processes. The protocol's tests that start the real program are not run here; this lets the
// rest link.
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>

extern "C" pid_t wait4(pid_t /*pid*/, int* /*status*/, int /*options*/, struct rusage* /*usage*/) {
    errno = ENOSYS;
    return -1;
}
