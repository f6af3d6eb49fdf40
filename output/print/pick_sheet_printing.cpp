/*
 * Prints the pick sheet on the platform printer in landscape, either the page the window shows or
 * every page from the first, each drawn by DrawSheetContent with the paper geometry.
 * PrintPickSheet shows the hourglass, and any VbError or std::exception thrown while printing goes
 * to PrintFailed. PrintFailed restores the pointer, kills the document and reports the error.
 */
#include "output/print/pick_sheet_printing.h"

#include <string>

#include "grid/week/week_grid_layout.h"
#include "output/print/printer_error.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/printer/printer.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"

namespace vd {

namespace {

void PrintPages(const SheetWeek& week, const SheetPage& shown, int ThisPageOnly) {
  vb::PrinterObject& printer = vb::Printer();
  printer.SetDocName(vb::Trim(week.WeekText) + " Pick Sheet");
  printer.SetOrientation(vb::vbPRORLandscape);
  // Every page shows the same games, so a winner marked anywhere holds for the whole job.
  const bool results = SheetHasWinner(week.Grid);
  SheetPage page{FirstPlayerColumn, 1, SheetPageCount(week.Grid.Cols()), results};
  // The page shown keeps its own number and page count, so a single page prints as, for example,
  // "Page 2 / 3".
  if (ThisPageOnly == 1) page = {shown.FirstCol, shown.PageNo, shown.PageCount, results};
  // `left` counts pages still to draw. NewPage comes only between pages, so no blank page follows
  // the last one, and a single page stops after one drawing.
  for (int left = page.PageCount;; --left) {
    DrawSheetContent(printer, week, page, SheetMedium::Paper);
    if (ThisPageOnly == 1 || left == 1) break;
    printer.NewPage();
    page.FirstCol += SheetColumnsPerPage;
    ++page.PageNo;
  }
  printer.EndDoc();
}

void PrintFailed(int number, const std::string& description) {
  vb::Screen.SetMousePointer(vb::vbDefault);
  vb::Printer().KillDoc();
  vb::MsgBox(std::to_string(number) + " " + description +
                 "\n\nTry printing again.\nIf problem persists restart Vandreth",
             vb::vbExclamation, PrinterErrorTitle);
}

}  // namespace

void PrintPickSheet(const SheetWeek& week, const SheetPage& shown, int ThisPageOnly) {
  vb::Screen.SetMousePointer(vb::vbHourglass);
  try {
    PrintPages(week, shown, ThisPageOnly);
  } catch (const vb::VbError& e) {
    PrintFailed(e.Number, e.Description);
    return;
  } catch (const std::exception& e) {
    PrintFailed(0, e.what());
    return;
  }
  vb::Screen.SetMousePointer(vb::vbDefault);
}

}  // namespace vd
