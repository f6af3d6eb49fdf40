#include "output/print/grid_printout.h"

#include <optional>

#include "app/window/long_operation.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/week/week_grid_layout.h"
#include "output/print/grid_print_pages.h"
#include "output/print/printer_error.h"
#include "platform/dao/dao.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/services.h"
#include "platform/printer/printer.h"
#include "platform/text/strings.h"
#include "platform/text/errors.h"
#include "store/season_schema.h"
#include "store/week_fields.h"

namespace vd {

namespace {

constexpr float StripTextLeft = 1770;

// 3 + the week's players: the fields of the shown week's table but its Row.
int NamedColumnCount(WeekStateRole& w) {
  if (!w.SeasonDb) vb::Raise(vb::ErrInvalidCall);
  return WeekFieldCount(*w.SeasonDb, WeekTableOfListText(w.CmbWeek.Text())) - 1;
}

int ProgressSteps(const WeekGridRole& w, PrintLayout layout, int namedColumns) {
  switch (layout) {
    case GamesAndPlayers: return w.FlexGrid.Cols();
    case PlayersOnly: return namedColumns - FirstPlayerColumn;
    case ScreenColumns: break;
  }
  return ColumnsPerBlock;
}

// The grid keeps its picture while the printout runs: no redraw, no focus rectangle; both come back at the end.
void HoldGrid(WeekGridRole& w, bool hold) {
  w.FlexGrid.SetFocusRect(hold ? vb::flex::FocusRect::None : vb::flex::FocusRect::Heavy);
  w.FlexGrid.SetRedraw(!hold);
}

// Draws the pages under the progress strip and ends the job; Esc before a block prints what was drawn so far.
void PrintUnderStrip(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w, PrintLayout layout, int namedColumns) {
  LongOperation::Setup setup;
  setup.Text = layout == ScreenColumns ? "Printing Screen" : "Printing" + w.CmbWeek.Text();
  setup.TextX = StripTextLeft;
  setup.Steps = ProgressSteps(w, layout, namedColumns);
  LongOperation op(w, setup);
  vb::Printer().SetDocName(vb::Trim(w.CmbWeek.Text()) + " Grid");
  if (!op.Cancelled()) {
    const PrintedWeek week{w.FlexGrid, w.CmbWeek.Text(), w.ShownSeason(), namedColumns};
    GridPrintPages pages(vb::Printer(), week, layout);
    pages.BeforeBlock = [&op] {
      vb::Pause(StepPauseSeconds);
      return !op.Cancelled();
    };
    pages.ColumnPrinted = [&op](int printed) { op.Step(printed, std::nullopt, false); };
    pages.Draw();
  }
  vb::Printer().EndDoc();
}

// The job is dropped unprinted; a job cancelled in the print dialog says nothing more.
void PrintoutFailed(WeekGridRole& w, int number) {
  vb::Printer().KillDoc();
  HoldGrid(w, false);
  if (number != vb::ErrPrinter) ShowPrinterError();
}

}  // namespace

void PrintWeekGrid(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w, int Index) {
  if (Index < GamesAndPlayers || Index > ScreenColumns) return;
  const auto layout = static_cast<PrintLayout>(Index);
  if (layout == PlayersOnly && w.FlexGrid.TextMatrix(HeaderRow, FirstPlayerColumn).empty()) return;
  try {
    const int namedColumns = NamedColumnCount(w);
    HoldGrid(w, true);
    PrintUnderStrip(w, layout, namedColumns);
    HoldGrid(w, false);
  } catch (const vb::VbError& e) {
    PrintoutFailed(w, e.Number);
  } catch (const std::exception&) {
    PrintoutFailed(w, 0);
  }
}

}  // namespace vd
