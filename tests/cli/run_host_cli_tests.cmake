# Runs the command-line program's tests built for this machine against the Windows build. The
# windows preset finds them in build/default, which `make windows` builds first; run alone,
# `ctest --preset windows` may find none there, which is no failure of the Windows build: the
# test then says why and counts as skipped.
#
#   cmake -DTESTS=path -P run_host_cli_tests.cmake
if(NOT EXISTS "${TESTS}")
  message("Not run: ${TESTS} is not built (cmake --preset default, then "
          "cmake --build --preset default --target pendulix_cli_tests, builds it)")
  return()
endif()
execute_process(COMMAND "${TESTS}" --gtest_brief=1 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TESTS} failed (${result})")
endif()
