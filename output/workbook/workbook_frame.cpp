/*
 * Runs one workbook creation. RunWorkbookFrame asks about the macro and saves a changed week, then
 * builds the workbook under a WorkFile for the final name inside a LongOperation. The file is put
 * in place only when BuildWorkbook returns true. BuildWorkbook drives the style through five
 * set-up steps, one LayoutColumn per named grid column, then Finish and Macro, with
 * WorkbookProgress moving the bar and PauseAndGoOn checking for Esc between steps. Errors are kept
 * and reported after the LongOperation ends.
 */
#include "output/workbook/workbook_frame.h"

#include <algorithm>
#include <cmath>

#include "app/window/long_operation.h"
#include "app/window/options_window.h"
#include "app/window/product_title.h"
#include "app/window/save_prompts.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "app/settings/settings.h"
#include "app/window/window_helpers.h"
#include "grid/week/week_grid_layout.h"
#include "output/workbook/sheet_markers.h"
#include "output/workbook/workbook_files.h"
#include "output/workbook/workbook_style.h"
#include "platform/files/work_file.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"
#include "platform/text/date_time.h"
#include "platform/text/errors.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "store/season_file_care.h"
#include "store/week_store.h"

namespace vd {

namespace {

constexpr int SetUpSteps = 5;
// Horizontal positions of the strip's text in each phase.
constexpr float PreparingX = 1500, CreatingX = 1000, SavingX = 1600;
constexpr const char* Preparing = "Preparing Spreadsheet...";

// The strip with its text and the bar at a share of its width.
class WorkbookProgress {
public:
  explicit WorkbookProgress(WindowRole& w) : w_(w) {}
  void Show(const std::string& text, float x, double share) {
    text_ = text;
    x_ = x;
    // The share is clamped to 0 to 1, so advancing past the end leaves the bar full; the width is
    // the share of PicBar's width, rounded, e.g. 0.4 of 3000 gives 1200.
    share_ = std::clamp(share, 0.0, 1.0);
    const int width = static_cast<int>(std::lround(share_ * w_.PicBar.Width()));
    w_.ProgBar.SetWidth(width);
    DrawProgressStrip(w_, text_, x_, width);
  }
  // Keeps the text and position and adds to the current share.
  void Advance(double share) { Show(text_, x_, share_ + share); }

private:
  WindowRole w_;
  std::string text_;
  float x_ = 0;
  double share_ = 0;
};

bool PauseAndGoOn(WeekGridRole& w) {
  vb::Pause(StepPauseSeconds);
  // The run counts as cancelled only when RunState is CancelRequested after the pause.
  return w.RunState != CancelRequested;
}

int WeekNumber(const WeekStateRole& w) {
  // The last two characters of the week text, trimmed: "Week 7" gives 7 and "Week 12" gives 12;
  // non-numeric text gives 0, for which BestDistance returns -1.
  const std::string n = vb::Trim(vb::Right(w.CmbWeek.Text(), 2));
  return vb::IsNumeric(n) ? static_cast<int>(vb::Val(n)) : 0;
}

bool AskMacro(WindowRoles<WeekGridRole, WeekStateRole> w, const WorkbookStyle& style) {
  const std::string prompt = "Do you want to create a macro for the spreadsheet?\n\nThe macro will update the points "
                             "and teams of the players when \n" + style.QuestionTail();
  const int answer = vb::MsgBox(prompt, vb::vbYesNoCancel + vb::vbInformation,
                                style.TitleLead() + vb::Trim(w.CmbWeek.Text()));
  // Cancel ends the run with focus back in the grid; No turns the macro option off and still
  // builds; Yes keeps the 1 that RunWorkbookFrame set.
  if (answer == vb::vbCancel) {
    w.FlexGrid.SetFocus();
    return false;
  }
  if (answer == vb::vbNo) SetMacroOption(w, 0);
  return true;
}

void ShowInUse(WeekStateRole& w) {
  vb::MsgBox("There is a WorkBook with the name '" + w.CmbWeek.Text() + " ' in use by Excel.\n"
             "This WorkBook must be closed before creating a spreadsheet.",
             vb::vbExclamation, ProductTitle);
}

// Steps 5 to 11 under the strip; false when cancelled (Esc, or the week's workbook is in use).
bool BuildWorkbook(WorkbookJob& job, WorkbookStyle& style, const std::string& partial) {
  auto& w = job.w;
  WorkbookProgress progress(w);
  // Step 1 is shown as 1/5 from the start; after step k the bar stands at k/5.
  progress.Show(Preparing, PreparingX, 1.0 / SetUpSteps);
  for (int k = 1; k <= SetUpSteps; ++k) {
    if (k == 1) {
      job.Sheet().Name = ProjectNameOf(job);
      job.Book.ProjectName = ProjectNameOf(job);
      // An open workbook stops the run before anything is written; the strip is hidden here
      // because the caller shows nothing when false comes back.
      if (WeekWorkbookInUse(w)) {
        vb::Screen.SetMousePointer(vb::vbDefault);
        HideProgressStrip(w);
        w.SetCancelNoticeShown(false);
        ShowInUse(w);
        return false;
      }
    } else {
      style.SetUpStep(job, k);
      progress.Show(Preparing, PreparingX, static_cast<double>(k) / SetUpSteps);
    }
    if (!PauseAndGoOn(w)) return false;
  }
  job.Best = BestDistance(w, job.Week);
  job.Totals = std::make_unique<StoredTotalsLookup>(*w.SeasonDb, job.Week);
  const vb::FlexGrid& g = w.FlexGrid;
  // The bar share per cell, with a divisor of at least 1: PlayerSheet's (cols - 1)(rows - 1) with
  // 11 columns and 21 rows gives 200 cells, 0.005 each.
  const double unit = 1.0 / std::max(1, style.BarCells(g.Cols(), g.Rows()));
  progress.Show("Creating Spreadsheet for " + job.WeekName, CreatingX, 0);
  // Both lambdas hold references to locals of this function, so job must not call them after it
  // returns.
  job.Advance = [&progress, unit](int cells) { progress.Advance(cells * unit); };
  job.PauseAndGoOn = [&w] { return PauseAndGoOn(w); };
  for (int c = 0; c < g.Cols(); ++c) {
    // Every fifth column gives a chance to cancel; columns beyond the sheet's limit are skipped
    // without moving the bar.
    if (c % 5 == 0 && !PauseAndGoOn(w)) return false;
    if (c >= vb::sheet::MaxColumns) continue;
    if (g.TextMatrix(HeaderRow, c).empty()) {
      // An unnamed column still moves the bar by a full column of rows.
      job.Advance(g.Rows());
      if (!PauseAndGoOn(w)) return false;
      continue;
    }
    style.LayoutColumn(job, c);
  }
  w.SetCancelNoticeShown(false);
  progress.Show("Saving Spreadsheet...", SavingX, 1);
  // False here means Esc, and nothing is saved.
  if (!style.Finish(job)) return false;
  job.Totals.reset();
  if (job.Macro) {
    // Only a workbook with the macro is protected, and the option is stored as 1 again.
    job.Sheet().Protect(ProtectionPassword());
    SetMacroOption(w, 1);
  }
  w.fileCare().MakeSeasonFolders();
  if (job.Macro) job.Book.SheetCode = style.Macro(job);
  // Saved under the WorkFile's name, which ReplaceWeekWorkbooks later puts in place.
  job.Book.SaveAs(partial);
  return true;
}

// Every failure says what went wrong once the window is usable again.
void ShowFailure(int number, const std::string& description) {
  vb::MsgBox(std::to_string(number) + "  " + description + "\n\nError creating Spreadsheet.", vb::vbExclamation,
             ProductTitle);
}

}  // namespace

void SetMacroOption(WeekStateRole& w, int value) {
  w.options().Box(OptionBox::Macro).SetValue(value);
  WriteSetting(OptionKey(OptionBox::Macro), value ? "1" : "0");
}

void RunWorkbookFrame(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowRole, WindowHooksRole> w,
                      WorkbookStyle& style) {
  // Read before ClosePicksWindows, so the pause follows only the close of a shown window.
  const bool picksShown = w.PicksFilesWindow && w.PicksFilesWindow->Visible();
  ClosePicksWindows(w);
  if (picksShown) vb::Pause(StepPauseSeconds);
  // Set to 1 before the question, so only a No stores 0.
  SetMacroOption(w, 1);
  if (!AskMacro(w, style)) return;
  AutoSaveContext context;
  context.KeepMainDisabled = true;
  try {
    if (!AutoSavePrompt(
            w, AutoSaveCommand::Spreadsheet, ShownWeekSaver(w), context))
      return;
  } catch (const std::exception&) {
    // the week store has told the user; the window is usable again
    HideProgressStrip(w);
    // Any exception from the save ends the run with the window restored; a false return ends it
    // without that.
    w.SetCancelNoticeShown(false);
    w.SetEnabled(true);
    return;
  }
  WorkbookJob job(w);
  job.Macro = w.options().Box(OptionBox::Macro).Value() == 1;
  job.Week = WeekNumber(w);
  job.WeekName = vb::Trim(w.CmbWeek.Text());
  job.Today = vb::Format(vb::Date(), SheetDateFormat);
  // The extension follows the option as it stands after the question: .xlsm with the macro, .xlsx
  // without.
  const std::string final = WeekWorkbookStem(w) + (job.Macro ? MacroWorkbookExtension : PlainWorkbookExtension);
  std::optional<vb::VbError> failure;
  {
    LongOperation::Setup setup;
    setup.Text = Preparing;
    setup.TextX = PreparingX;
    LongOperation op(w, setup);
    try {
      vb::WorkFile partial(final);
      // A build that returns false or throws never reaches ReplaceWeekWorkbooks, so the older
      // workbook stays.
      if (BuildWorkbook(job, style, partial.Name())) ReplaceWeekWorkbooks(w, partial);
    } catch (const vb::VbError& e) {
      failure = e;
    } catch (const std::exception& e) {
      // Other exceptions are reported as a path or file access error with their text.
      failure = vb::VbError(vb::ErrPathFileAccess, e.what());
    }
  }
  if (failure) ShowFailure(failure->Number, failure->Description);
}

}  // namespace vd
