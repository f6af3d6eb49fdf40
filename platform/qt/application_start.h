#pragma once
// The QApplication as every process of the program starts it, the program, its tests and its benchmarks alike, so
// that what they measure and test is the window the user gets.

#include <QApplication>
#include <memory>

namespace vb::qt {

// Makes the runtime folder, follows the screen's DPI, starts the application, gives every window the program's
// icon, draws focus frames whatever the last input was and keeps numbers written with a decimal point. argc must
// outlive the application.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// The program's icon (ProgramIcon) on every window that has none of its own.
void SetProgramIcon();

}  // namespace vb::qt
