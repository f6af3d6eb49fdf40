#pragma once
// A workbook of one sheet, with the name of its macro project and the code of its sheet's module, saved as an
// Office Open XML file: with a macro project when there is code, without one otherwise.

#include <string>

#include "platform/spreadsheet/worksheet.h"

namespace vb::sheet {

inline constexpr const char* WorkbookModuleName = "ThisWorkbook";

class Workbook {
public:
  Worksheet& ActiveSheet() { return sheet_; }
  const Worksheet& ActiveSheet() const { return sheet_; }
  // VBProject.Name.
  std::string ProjectName = "VBAProject";
  // The code added to the sheet's module; empty: the file carries no macro project.
  std::string SheetCode;
  bool HasMacro() const { return !SheetCode.empty(); }
  // Error 75 when the file cannot be written.
  void SaveAs(const std::string& path) const;

private:
  Worksheet sheet_;
};

}  // namespace vb::sheet
