#include "app/week_switching.h"

#include <utility>

#include "app/window/long_operation.h"
#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "app/window/option_checks.h"
#include "app/window/save_prompts.h"
#include "app/settings/settings.h"
#include "app/window/window_helpers.h"
#include "grid/week/week_grid.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/text.h"
#include "store/column_order.h"
#include "store/season_schema.h"
#include "store/store_messages.h"
#include "store/week_store.h"
#include "store/week_fields.h"

namespace vd {

namespace {

// The focus moves only while the window can take it: a hidden window's switch is the start-up's.
void FocusWhenShown(FrmVandreth& w, vb::Control& control) {
  if (w.Visible() && w.Enabled()) control.SetFocus();
}

void FocusNeutralOption(FrmVandreth& w) { FocusWhenShown(w, w.NeutralOption()); }
void FocusGrid(FrmVandreth& w) { FocusWhenShown(w, w.FlexGrid); }

// Whatever the failed step left behind goes back, so the window can be used again.
void PutBackAfterFailure(FrmVandreth& w) {
  w.SetSavingOnLeave(false);
  w.SetCancelNoticeShown(false);
  HideProgressStrip(w);
  vb::Screen.SetMousePointer(vb::vbDefault);
  w.SetEnabled(true);
}

// The list shows a week again without the switch that a change of its selection would start.
void SelectWithoutSwitch(FrmVandreth& w, const std::string& listText) {
  const std::string flag = FlagWord(w);
  SetFlagWord(w, WeekChangeGuard);
  try {
    w.CmbWeek.SetText(listText);
  } catch (const vb::VbError&) {
    // a week the list no longer holds leaves the list as it is
  }
  SetFlagWord(w, flag);
}

// One change of the list's selection, from the week the grid shows to the week the list shows now.
class WeekSwitch {
public:
  WeekSwitch(FrmVandreth& w, std::string leftWeek)
      : w_(w), left_(std::move(leftWeek)), leftTable_(WeekTableOfListText(left_)), dirtyBefore_(w.WeekDirty()) {}

  void Run() {
    try {
      if (!SettleLeftWeek()) return;
    } catch (const vb::VbError& e) {
      return StayOnLeftWeek(e);
    }
    Finish();
  }

private:
  // The week store tells the user of its own failures and gives the window back; a failure of ours is told here.
  void RunWeekStore(SaveLoadMode mode) {
    if (w_.BeforeWeekStore) w_.BeforeWeekStore(mode);
    try {
      w_.store().SaveLoadWeek(mode);
    } catch (const vb::VbError&) {
      storeReported_ = true;
      throw;
    }
  }

  void ReportFailure(const vb::VbError& e) {
    if (storeReported_) return;
    vb::MsgBox(WithErrorNumber("Vandreth has encountered an error.", e.Number), vb::vbExclamation, ProductTitle);
  }

  // False when the user keeps the week (Cancel).
  bool SettleLeftWeek() {
    // With Position and Save both on, the save's own ordering of the players stores the order.
    const bool orderAfterSave = !PositionsOnSave(w_);
    const bool keepOrder = OptionChecked(w_, OptionBox::SavePosition);
    if (w_.Visible()) ClosePicksWindows(w_);
    if (!LeftWeekIsStored()) return true;  // the list is being filled: no week was shown yet
    if (w_.WeekDirty() == 0) {
      if (w_.Visible() && keepOrder) StoreColumnOrder(w_, leftTable_);
      return true;
    }
    // The question names the week being left, which the list no longer shows.
    switch (SaveChangesPrompt(w_, left_)) {
      case SaveChoice::Cancel:
        SelectWithoutSwitch(w_, left_);
        FocusGrid(w_);
        return false;
      case SaveChoice::DontSave:
        w_.SetWeekDirty(0);
        if (keepOrder) StoreColumnOrder(w_, leftTable_);
        return true;
      default:
        SaveWeekLeft(orderAfterSave && keepOrder);
        return true;
    }
  }

  bool LeftWeekIsStored() const { return w_.SeasonDb && SeasonHoldsTable(*w_.SeasonDb, leftTable_); }

  void SaveWeekLeft(bool storeOrder) {
    FocusNeutralOption(w_);
    w_.SetEnabled(false);
    w_.ShownWeek = leftTable_;  // the week store finds the week it saves here
    // SavingOnLeave tells the week store that the save is one of leaving the week.
    w_.SetSavingOnLeave(true);
    RunWeekStore(SaveLoadMode::SaveLeftWeek);
    w_.SetSavingOnLeave(false);
    if (storeOrder) StoreColumnOrder(w_, leftTable_);
  }

  void Finish() {
    w_.SetWeekDirty(0);
    w_.SetUndoItemsShown(false);
    if (w_.Visible()) {
      if (w_.CmbWeek.Text().empty()) return;
      SetRequestWord(w_, "");
      vb::Pause(0.1);
      try {
        RunWeekStore(SaveLoadMode::LoadShownWeek);
      } catch (const vb::VbError& e) {
        return BackToLeftWeek(e);
      }
      w_.SetEnabled(true);
      WriteSetting(Setting::Week, w_.CmbWeek.Text());
    }
    FocusGrid(w_);
    w_.ShownWeek = w_.CmbWeek.Text();
  }

  // The left week could not be settled: the grid still shows it, with its changes.
  void StayOnLeftWeek(const vb::VbError& e) {
    PutBackAfterFailure(w_);
    w_.ShownWeek = left_;
    if (dirtyBefore_) w_.SetWeekDirty(dirtyBefore_);
    SelectWithoutSwitch(w_, left_);
    ReportFailure(e);
    FocusGrid(w_);
  }

  // The chosen week could not be shown: the left week, settled already, is shown again as stored.
  void BackToLeftWeek(const vb::VbError& e) {
    PutBackAfterFailure(w_);
    ReportFailure(e);
    SelectWithoutSwitch(w_, left_);
    w_.ShownWeek = left_;
    try {
      RunWeekStore(SaveLoadMode::LoadShownWeek);
    } catch (const vb::VbError&) {
      // the first failure is told already; the grid keeps what it holds
    }
    PutBackAfterFailure(w_);
    w_.ShownWeek = left_;
    FocusGrid(w_);
  }

  FrmVandreth& w_;
  const std::string left_;
  const std::string leftTable_;
  const int dirtyBefore_;
  bool storeReported_ = false;
};

}  // namespace

void SwitchToListedWeek(FrmVandreth& w) {
  if (FlagWordIs(w, WeekChangeGuard)) return;
  std::string leftWeek = w.ShownWeek;
  FocusNeutralOption(w);
  if (vb::SameText(leftWeek, w.CmbWeek.Text())) return;
  WeekSwitch(w, std::move(leftWeek)).Run();
}

}  // namespace vd
