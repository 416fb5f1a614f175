# The hardening a distribution gives every program it ships, for the builds users run: a stack
# protector, fortified C library calls, stack-clash and control-flow protection, a position-
# independent executable and relocations made read-only before the program starts. Debian 12's
# dpkg-buildflags knows only the first two and relro/now, so the whole set is named here, once.
# The sanitizer and fuzz builds keep their own instrumentation instead, and WebAssembly has none
# of these.
if(PENDULIX_SANITIZE OR PENDULIX_SANITIZE_THREAD OR PENDULIX_BUILD_FUZZERS OR EMSCRIPTEN OR
   NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

if(WIN32)
  # The image already has ASLR, high-entropy ASLR and DEP; the stack protector's run-time is
  # linked statically, so the program still needs no DLL beyond the system's.
  add_compile_options(-fstack-protector-strong)
  add_link_options(-fstack-protector-strong)
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
# Fortification needs the optimiser; a debug build without it would only warn.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
add_link_options(-Wl,-z,relro -Wl,-z,now)
