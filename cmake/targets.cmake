# How a library, a test, a picture's test and a benchmark are declared, so that each carries its layer and the
# flags and registration its kind needs.

# The layers of the libraries, bottom up: the platform's stand-ins; the system's pure models (settings, the grid's
# cell texts); the main window; the season store; the subsystems over the store (the grid's editors, totals,
# players, picks, output); the Qt faces; the wiring (app/); the test support. A library links only libraries of its
# own layer or below and the links make no cycle: scripts/check-layers proves it, with every #include, over the
# graph that cmake/library_graph.cmake writes (the library_layers test).
set(VANDRETH_LAYERS platform model window store subsystem face wiring test)

# vandreth_library(name LAYER layer SOURCES ... LIBS ...): SOURCES name header-only headers too, so that each header
# belongs to its library.
function(vandreth_library name)
  cmake_parse_arguments(A "" "LAYER" "SOURCES;LIBS" ${ARGN})
  if(NOT A_LAYER IN_LIST VANDRETH_LAYERS)
    message(FATAL_ERROR "library ${name}: LAYER must be one of ${VANDRETH_LAYERS}, not '${A_LAYER}'")
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  set_target_properties(${name} PROPERTIES VANDRETH_LAYER ${A_LAYER})
endfunction()

# vandreth_test_binary(name SOURCES ... LIBS ...): one GoogleTest binary, for tests added by hand.
# vandreth_test(name SOURCES ... LIBS ...): one GoogleTest binary, its tests listed by CTest.
function(vandreth_test_binary name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} test_support test_main GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE ${VANDRETH_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${name} REUSE_FROM test_pch)
  # Eight test files compile as one: the headers are read once for all of them. Names local to a test file must
  # therefore differ from those of the other files of its binary.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

function(vandreth_test name)
  vandreth_test_binary(${name} ${ARGN})
  if(VANDRETH_SANITIZE)
    # Under the sanitizers a process takes half a second to start: each binary runs its cases in one process.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 1800
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0"
      TIMEOUT 300)
  endif()
endfunction()

# vandreth_screenshot_test(name binary display): runs a binary that takes pictures of the windows on a virtual X display
# searched from `display` on, clear of the other pictures' tests; offscreen when Xvfb is missing.
function(vandreth_screenshot_test name binary display)
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -n ${display} -s "-screen 0 1280x1024x24" $<TARGET_FILE:${binary}>)
    set(platform xcb)
  else()
    add_test(NAME ${name} COMMAND ${binary})
    set(platform offscreen)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};ASAN_OPTIONS=detect_leaks=0")
endfunction()

# vandreth_bench(name SOURCES ... LIBS ...)
function(vandreth_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  # Each benchmark runs once in the tests, so one that no longer runs is found before its figures are wanted.
  add_test(NAME ${name}_runs COMMAND ${name} --benchmark_min_time=0)
  set_tests_properties(${name}_runs PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
