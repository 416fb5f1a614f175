# The Windows build's tests run its programs under wine, all in one wine prefix of the build tree
# and one at a time: some change the prefix for a moment (the user's decimal symbol, the screen's
# density, an installation for every user), and the window's tests end every wine process of the
# prefix, so that wine's desktop starts again on their own X server.
if(NOT WIN32)
  return()
endif()

set(PENDULIX_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
# Wine tries a Wayland display before X (wine 10), and the Wayland library complains on standard
# error where XDG_RUNTIME_DIR, which every desktop session has, is missing.
set(PENDULIX_WINE_RUNTIME_DIR ${CMAKE_BINARY_DIR}/xdg-runtime)
file(MAKE_DIRECTORY ${PENDULIX_WINE_RUNTIME_DIR})
file(CHMOD ${PENDULIX_WINE_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# What every program run under wine here is run with: its prefix, quiet.
set(PENDULIX_WINE_ENVIRONMENT WINEDEBUG=-all WINEPREFIX=${PENDULIX_WINEPREFIX}
    XDG_RUNTIME_DIR=${PENDULIX_WINE_RUNTIME_DIR})

# Marks each test named as one that runs wine: its label, the prefix, and the lock that keeps the
# others out of the prefix while it runs. Called after the tests' own environment is set.
function(pendulix_wine_tests)
  foreach(test ${ARGN})
    set_property(TEST ${test} APPEND PROPERTY LABELS wine)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${PENDULIX_WINE_ENVIRONMENT})
    set_property(TEST ${test} APPEND PROPERTY RESOURCE_LOCK wine_prefix)
  endforeach()
endfunction()
