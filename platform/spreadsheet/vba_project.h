#pragma once
// A workbook's macro project as the file format keeps it (vbaProject.bin): the project text with its closed code
// windows, the module names, the version stream that asks for the sources to be compiled afresh, the compressed
// directory, and one compressed source stream for the workbook's and the sheet's document modules.

#include <cstdint>
#include <string>
#include <vector>

namespace vb::sheet {

struct MacroProject {
  std::string Name;            // the project's name, "Week3"
  std::string WorkbookModule = "ThisWorkbook";
  std::string SheetModule = "Sheet1";
  std::string SheetCode;       // the sheet module's code, lines separated by line feeds
};

std::vector<std::uint8_t> VbaProjectBytes(const MacroProject& project);

// A module's source as it is stored: its attribute lines, then the code, every line ended by CR LF.
std::string ModuleSource(const std::string& name, bool workbook, const std::string& code);

}  // namespace vb::sheet
