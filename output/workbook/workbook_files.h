#pragma once
// The week's workbook in the season's Spreadsheets folder: its name by content (".xlsm" with the macro, ".xlsx"
// without), the older forms it may have, the lock files that say it is open, and its replacement by a new file.

#include <optional>
#include <string>
#include <vector>

namespace vb {
class WorkFile;
}

namespace vd {

struct WeekStateRole;

inline constexpr const char* MacroWorkbookExtension = ".xlsm";
inline constexpr const char* PlainWorkbookExtension = ".xlsx";

// SpreadsheetsFolder + "/" + the trimmed week-list text, without an extension.
std::string WeekWorkbookStem(const WeekStateRole& w);
// The week's workbook files that exist (".xls", ".xlsx", ".xlsm"), hidden ones included.
std::vector<std::string> ExistingWeekWorkbooks(const WeekStateRole& w);
std::optional<std::string> ExistingWeekWorkbook(const WeekStateRole& w);
// A spreadsheet program holds one of the week's workbooks open: its lock file lies beside it.
bool WeekWorkbookInUse(const WeekStateRole& w);
// The new file takes the week's workbook's place, on the disk before it takes the name; every older form is then made
// archive-only and deleted.
void ReplaceWeekWorkbooks(const WeekStateRole& w, vb::WorkFile& written);

}  // namespace vd
