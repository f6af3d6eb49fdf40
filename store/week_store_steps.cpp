/*
 * Small steps that the week store's save and load both use. They turn a week number or an error
 * number into the text shown to the user, and read the player order that the options window keeps
 * in a label. They also ask the database whether a week table holds saved rows, and drive the
 * mouse pointer and the status strip. None of them keeps any state; each one reads or writes only
 * the window or database it is handed.
 */
#include "store/week_store_steps.h"

#include <algorithm>

#include "app/window/long_operation.h"
#include "app/window/options_window.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "grid/week/week_grid_layout.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"
#include "platform/text/numbers.h"
#include "store/season_schema.h"
#include "store/store_messages.h"
#include "store/week_store.h"

namespace vd::weekstore {

std::string WeekCaption(int week) { return "Week " + std::to_string(week); }

int StoredPlayerOrder(const WeekStateRole& w) {
  // The order is stored as a label's caption, so it is read back as a number with Val, and the
  // cast truncates any fraction.
  return static_cast<int>(vb::Val(w.options().LblOptNum.Caption()));
}

void PositionPlayers(WeekStateRole& w, WeekStore& store) {
  // The positioning hook is optional; when it is empty, this does nothing.
  if (store.AutoPosition) store.AutoPosition(StoredPlayerOrder(w));
}

// Counted by the criterion a FindFirst would look for, without reading the table's records.
bool WeekTableSaved(vb::dao::Database& db, const std::string& table) {
  vb::dao::Recordset rs = db.OpenRecordset(
      "SELECT Count(*) FROM " + vb::dao::QuoteName(table) + " WHERE (" + SavedWeekCriterion + ")",
      vb::dao::dbOpenSnapshot);
  return rs.Fields(0).Value().ToInteger() > 0;
}

void BusyPointer() { vb::Screen.SetMousePointer(vb::vbHourglass); }
void NormalPointer() { vb::Screen.SetMousePointer(vb::vbDefault); }

void DrawStrip(WindowRole& w, const std::string& text, float x, double share) {
  // The share is clamped to 0..1 before it is scaled, so 0.25 of a 4000-wide PicBar gives a
  // 1000-wide bar, and 1.3 gives the full 4000 rather than overrunning it.
  const int bar = static_cast<int>(std::clamp(share, 0.0, 1.0) * w.PicBar.Width());
  w.ProgBar.SetWidth(bar);
  DrawProgressStrip(w, text, x, bar);
}

std::string SaveFailedText(int number) {
  return WithErrorNumber("Vandreth has encountered an error.  The week was not saved.", number);
}

std::string LoadFailedText(int number) {
  return WithErrorNumber("Vandreth has encountered an error.  The week could not be loaded.", number);
}

}  // namespace vd::weekstore
