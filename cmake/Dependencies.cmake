# The third-party pieces, the same way for native builds and for the Windows cross-build.

# nlohmann_json is header-only; only the command-line program reads JSON. When cross-building, only its own
# headers are taken from the host, never the host's other headers.
if(PENDULIX_BUILD_CLI)
  if(CMAKE_CROSSCOMPILING)
    find_path(PENDULIX_HOST_NLOHMANN nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
              NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(COPY ${PENDULIX_HOST_NLOHMANN}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/host-headers)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
    target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${CMAKE_BINARY_DIR}/host-headers)
  else()
    find_package(nlohmann_json 3 REQUIRED)
  endif()
endif()

# GoogleTest: Debian's library natively; built from Debian's sources for another target.
if(PENDULIX_BUILD_TESTS)
  if(CMAKE_CROSSCOMPILING)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  else()
    find_package(GTest REQUIRED)
  endif()
endif()

include(GoogleTest)

# Registers a GoogleTest program; extra arguments (PROPERTIES ...) go to its tests. Natively each
# test is discovered on its own; under an emulator the program runs as one test, so that wine
# starts once, and that test is one of the wine tests (WineTests.cmake).
function(pendulix_add_gtest target)
  if(CMAKE_CROSSCOMPILING)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
    add_test(NAME ${target} COMMAND ${target})
    if(arg_PROPERTIES)
      set_tests_properties(${target} PROPERTIES ${arg_PROPERTIES})
    endif()
    pendulix_wine_tests(${target})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 ${ARGN})
  endif()
endfunction()
