#pragma once
// A workbook read back for the tests: opened and saved again by LibreOffice (soffice --headless), then read cell by
// cell through openpyxl; or our own file read by openpyxl directly.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vd::test {

struct ReadCell {
  std::string Value, Font, Size, Bold, Color, NumberFormat, BottomStyle, BottomColor, Alignment, Comment;
};

struct ReadSheet {
  std::string Title, CodeName;
  bool Headings = true;
  bool Protected = false;
  std::string PasswordHash;
  std::map<std::string, ReadCell> Cells;  // by reference, "C21"
  std::set<int> HiddenRows;
  std::map<std::string, double> Widths;
  // The cell's value, "" for a cell the file does not hold.
  std::string Value(const std::string& ref) const;
  const ReadCell& Cell(const std::string& ref) const;
};

// Spreadsheet letters of a column counted from 1.
std::string ColumnLetters(int col);
std::string Ref(int row, int col);

// The file read by openpyxl as it is.
ReadSheet ReadWorkbook(const std::string& path);
// The file opened by LibreOffice and saved as a new workbook in `workFolder`, which is then read.
ReadSheet ConvertAndReadWorkbook(const std::string& path, const std::string& workFolder);
// LibreOffice converts the file into `format` ("pdf", "ods") in `workFolder`; the converted file's path.
std::string ConvertWorkbook(const std::string& path, const std::string& workFolder, const std::string& format);

// The workbook opened by LibreOffice with its macros allowed; the selections made one after the other (or a cell
// written, "!A2=text"), and after each the shown cells' formulas and colours (RRGGBB) and the protection.
struct MacroStep {
  std::string Selection;
  std::map<std::string, std::pair<std::string, std::string>> Cells;
  bool Protected = false;
};
std::vector<MacroStep> RunMacro(const std::string& path, const std::string& workFolder, const std::string& selections,
                                const std::string& shown, const std::string& password);

}  // namespace vd::test
