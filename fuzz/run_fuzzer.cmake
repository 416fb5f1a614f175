# Runs one fuzz target from its seed corpus for a bounded time: ctest's short smoke run, or, with
# PENDULIX_FUZZ_SECONDS in the environment, the longer run of `make fuzz`. The one place that
# says how a target is run, so that both runs are the same but for their length.
#
#   cmake -DFUZZER=path -DSECONDS=n -DCORPUS=dir -DFOUND=dir -DARTIFACTS=dir -DLOG=file
#         -P run_fuzzer.cmake
#
# The fuzzer's output goes to LOG, which can grow long; shown are its final figures, or, when it
# fails (a crash, a leak, a time-out, an input over the memory limit), the end of the log.
if(NOT "$ENV{PENDULIX_FUZZ_SECONDS}" STREQUAL "")
  set(SECONDS "$ENV{PENDULIX_FUZZ_SECONDS}")
endif()
if(NOT SECONDS MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "PENDULIX_FUZZ_SECONDS is '${SECONDS}', not a whole number of seconds")
endif()
get_filename_component(name "${FUZZER}" NAME)
file(MAKE_DIRECTORY "${FOUND}" "${ARTIFACTS}")
message(STATUS "${name} for ${SECONDS} s; log: ${LOG}")
execute_process(
  COMMAND "${FUZZER}" -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -max_len=4096
          -print_final_stats=1 -artifact_prefix=${ARTIFACTS}/ "${FOUND}" "${CORPUS}"
  RESULT_VARIABLE result
  OUTPUT_FILE "${LOG}"
  ERROR_FILE "${LOG}")

if(NOT result EQUAL 0)
  # The end of the log, read as bytes: its lines may hold anything the fuzzer printed.
  file(SIZE "${LOG}" size)
  set(offset 0)
  if(size GREATER 6000)
    math(EXPR offset "${size} - 6000")
  endif()
  file(READ "${LOG}" tail OFFSET ${offset})
  message("${tail}")
  message(FATAL_ERROR "${name} FAILED (${result}); log: ${LOG}, inputs that fail: ${ARTIFACTS}")
endif()
file(STRINGS "${LOG}" figures
     REGEX "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+[ \t]+DONE)")
list(JOIN figures "\n" figures)
message("${figures}")
