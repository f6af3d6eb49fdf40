#pragma once
// The QApplication as every process of the program starts it, the program, its tests and its benchmarks alike, so
// that what they measure and test is the window the user gets.

#include <QApplication>
#include <memory>

namespace vb::qt {

// Makes the runtime folder, follows the screen's DPI, starts the application, draws focus frames whatever the last
// input was and keeps numbers written with a decimal point. argc must outlive the application.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace vb::qt
