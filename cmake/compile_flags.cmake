# The flags every object of the build is compiled with: the sanitizers or the fuzzer's coverage when asked for,
# warnings, line tables, paths that let another checkout's objects be reused, and ccache when it is there.

if(VANDRETH_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(WARNING "VANDRETH_FUZZ needs clang, whose libFuzzer the targets link; fuzz/ is left out")
  set(VANDRETH_FUZZ OFF)
endif()
if(VANDRETH_FUZZ)
  # Whatever a target links carries the fuzzer's coverage and both sanitizers; only the targets link libFuzzer.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VANDRETH_SANITIZE)
  # -O1 as the sanitizers recommend: the tests run several times faster than at -O0, and nothing is hidden.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -O1)
  add_link_options(-fsanitize=address,undefined)
endif()
add_compile_options(-Wall -Wextra)
# Line tables are enough for backtraces and sanitizer reports, and compile in half the time of full debug info.
add_compile_options(-g1)
# The objects name the build folder "." and the sources by their path from it, whichever checkout they were compiled
# in: ccache, which hashes the build folder where there is debug information, then hashes "." and serves another
# checkout's objects, and gdb finds the sources when started in the build folder (elsewhere after `directory
# <build folder>`). The build folder's map comes last and so wins for the files inside it.
cmake_path(RELATIVE_PATH CMAKE_SOURCE_DIR BASE_DIRECTORY ${CMAKE_BINARY_DIR} OUTPUT_VARIABLE VANDRETH_SOURCE_FROM_BUILD)
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=${VANDRETH_SOURCE_FROM_BUILD}/
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)

# A second build of the same sources (the program's build beside the tests', another checkout) reuses what ccache
# already compiled.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Paths relative to the checkout, and headers precompiled, still make a cache hit.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" ${CCACHE_PROGRAM})
endif()
