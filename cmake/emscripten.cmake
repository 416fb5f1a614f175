# Building for a browser with the emscripten whose em++ is on PATH. Debian's em++ is a link into
# emscripten's own folder, and the CMake toolchain file kept there does the rest.
find_program(PENDULIX_EMXX em++)
if(NOT PENDULIX_EMXX)
  message(FATAL_ERROR "em++ is not on PATH: install emscripten (scripts/install-deps.sh web)")
endif()
file(REAL_PATH ${PENDULIX_EMXX} emxx)
cmake_path(GET emxx PARENT_PATH emscripten_dir)
include(${emscripten_dir}/cmake/Modules/Platform/Emscripten.cmake)

# Emscripten's optimiser runs under node as a program is linked, and needs acorn (Debian's
# node-acorn). Its folder is handed on in NODE_PATH: where node itself finds acorn (Debian's node
# looks among Debian's modules), or else where the package put it, for a node installed otherwise.
find_program(PENDULIX_NODE NAMES node nodejs REQUIRED)
execute_process(COMMAND ${PENDULIX_NODE} -p "require.resolve('acorn/package.json')"
                OUTPUT_VARIABLE acorn RESULT_VARIABLE not_found
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(not_found)
  execute_process(COMMAND dpkg-query -L node-acorn OUTPUT_VARIABLE acorn ERROR_QUIET)
  string(REGEX MATCH "[^\n]*/acorn/package\\.json" acorn "${acorn}")
endif()
if(NOT acorn)
  message(FATAL_ERROR "acorn is needed to link for a browser: install node-acorn "
                      "(scripts/install-deps.sh web)")
endif()
cmake_path(GET acorn PARENT_PATH acorn)
cmake_path(GET acorn PARENT_PATH node_modules)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${node_modules})
