/*
 * Finds, probes and replaces the week's workbook files in the shown season's Spreadsheets folder.
 * It matches exact names against a folder listing that includes hidden and system files.
 */
#include "output/workbook/workbook_files.h"

#include "app/window/week_state_role.h"
#include "platform/files/files.h"
#include "platform/forms/combo_box.h"
#include "platform/text/strings.h"
#include "store/season_layout.h"

namespace vd {

namespace {

constexpr const char* WorkbookExtensions[] = {".xls", PlainWorkbookExtension, MacroWorkbookExtension};

std::string FolderOf(const WeekStateRole& w) { return SpreadsheetsFolder(w.ShownSeason()); }
std::string NameOf(const WeekStateRole& w) { return vb::Trim(w.CmbWeek.Text()); }

}  // namespace

std::string WeekWorkbookStem(const WeekStateRole& w) { return FolderOf(w) + "/" + NameOf(w); }

std::vector<std::string> ExistingWeekWorkbooks(const WeekStateRole& w) {
  std::vector<std::string> found;
  const std::vector<std::string> listed = vb::ListFiles(FolderOf(w), "*.*", vb::vbHidden | vb::vbSystem);
  // Looping over extensions first orders the result .xls, .xlsx, .xlsm whatever the listing order.
  for (const char* extension : WorkbookExtensions)
    for (const std::string& name : listed)
      if (name == NameOf(w) + extension) found.push_back(FolderOf(w) + "/" + name);
  return found;
}

std::optional<std::string> ExistingWeekWorkbook(const WeekStateRole& w) {
  std::vector<std::string> found = ExistingWeekWorkbooks(w);
  if (found.empty()) return std::nullopt;
  return found.front();
}

bool WeekWorkbookInUse(const WeekStateRole& w) {
  const std::vector<std::string> listed = vb::ListFiles(FolderOf(w), "*.*", vb::vbHidden | vb::vbSystem);
  for (const char* extension : WorkbookExtensions) {
    const std::string file = NameOf(w) + extension;
    for (const std::string& name : listed)
      if (name == ".~lock." + file + "#" || name == "~$" + file) return true;
  }
  return false;
}

// The new file is in place before any older one goes, so a failure on the way leaves the week a workbook.
void ReplaceWeekWorkbooks(const WeekStateRole& w, vb::WorkFile& written) {
  // Listed before PutInPlace, so the list holds only the older files.
  const std::vector<std::string> older = ExistingWeekWorkbooks(w);
  written.PutInPlace();
  for (const std::string& other : older) {
    // Skipped so the new file is not deleted when it takes an older file's name.
    if (other == written.Path()) continue;
    // Attributes are set to archive only, clearing hidden, system and read-only before Kill.
    vb::SetAttr(other, vb::vbArchive);
    vb::Kill(other);
  }
}

}  // namespace vd
