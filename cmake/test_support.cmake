# What the tests build on: Qt's test library, GoogleTest, CTest, and the headers nearly every test file parses,
# compiled once.

find_package(Qt6 REQUIRED COMPONENTS Test)
# Qt's test library defines its test case folders, absolute paths, in every file of a target that links it: no
# test looks its data up through them, and they would keep another checkout's test objects out of ccache.
get_target_property(qt_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${qt_test_definitions}")
find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

# The headers nearly every test file parses, compiled once and shared by every test binary. Test code is compiled
# at -O1: what it tests is optimised as shipped, and its own bodies compile in two thirds of the time.
set(VANDRETH_TEST_COMPILE_OPTIONS -O1)
file(WRITE ${CMAKE_BINARY_DIR}/test_pch_anchor.cpp "int main() { return 0; }\n")
add_executable(test_pch ${CMAKE_BINARY_DIR}/test_pch_anchor.cpp)
target_link_libraries(test_pch PRIVATE GTest::gtest Qt6::Widgets)
target_compile_options(test_pch PRIVATE ${VANDRETH_TEST_COMPILE_OPTIONS})
target_precompile_headers(test_pch PRIVATE
  <gtest/gtest.h> <string> <string_view> <vector> <map> <memory> <functional> <optional> <filesystem> <fstream>
  <QString> <QApplication> <QWidget>)
