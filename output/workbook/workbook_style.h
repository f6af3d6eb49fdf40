#pragma once
// What the two workbook styles share: the job one run of the workbook frame carries (the sheet, the week, the
// stored totals, the progress), and the steps in which a style lays out its sheet.

#include <functional>
#include <memory>
#include <string>

#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "output/workbook/stored_totals.h"
#include "platform/spreadsheet/workbook.h"

namespace vd {

// Font colours of the sheets, &HBBGGRR.
inline constexpr vb::sheet::SheetColor ScoreRowColor = 8388608;
inline constexpr vb::sheet::SheetColor SeparatorColor = 4194304;
inline constexpr const char* SheetDateFormat = "mm/dd/yy";
inline constexpr const char* InstructionsText = "Instructions";

struct WorkbookJob {
  explicit WorkbookJob(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowRole> main) : w(main) {}
  WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowRole> w;
  vb::sheet::Workbook Book;
  vb::sheet::Worksheet& Sheet() { return Book.ActiveSheet(); }
  bool Macro = true;
  int Week = 0;
  std::string WeekName;  // the trimmed week-list text
  std::string Today;     // mm/dd/yy
  double Best = -1;      // BestDistance
  std::unique_ptr<StoredTotalsLookup> Totals;
  // The bar moves on by a number of cells handled.
  std::function<void(int cells)> Advance;
  // A pause in which events run; false when Esc asked to cancel.
  std::function<bool()> PauseAndGoOn;
  const StoredTotals* Stored(const std::string& player) const { return Totals ? Totals->Find(player) : nullptr; }
};

class WorkbookStyle {
public:
  virtual ~WorkbookStyle() = default;
  // The macro question's last line and its title's first part.
  virtual std::string QuestionTail() const = 0;
  virtual std::string TitleLead() const = 0;
  // Set-up steps 2 to 5: page set-up, margins, headings and the formats.
  virtual void SetUpStep(WorkbookJob& job, int step) = 0;
  // The cells the layout pass handles, for the bar's unit.
  virtual int BarCells(int cols, int rows) const = 0;
  // One grid column whose header is not empty.
  virtual void LayoutColumn(WorkbookJob& job, int col) = 0;
  // After "Saving Spreadsheet...": the closing rows, columns and footer; false when Esc cancelled.
  virtual bool Finish(WorkbookJob& job) = 0;
  virtual std::string Macro(const WorkbookJob& job) const = 0;
};

// FooterText in B, in G when the grid has more than 10 columns or column 9 has a player, then every fifth column
// from 12 while `more(col)` holds.
void WriteFooterCells(WorkbookJob& job, int row, const std::function<bool(int col)>& more);

// Set-up step 2 of both styles: gridlines printed, landscape.
void SetUpPrinting(vb::sheet::Worksheet& sheet);

// The name a sheet and the macro project take: "Week" + n.
std::string ProjectNameOf(const WorkbookJob& job);

}  // namespace vd
