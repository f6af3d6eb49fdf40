/*
 * Renames a player in the season database inside one transaction. His WeekTotals row is renamed
 * first; then, unless the names differ only in letter case, his field in each week table that has
 * one is renamed too. The picks chooser loses the old name before anything is written.
 */
#include "store/week_player_rename.h"

#include <string>

#include "app/window/picks_chooser.h"
#include "grid/week/week_grid_layout.h"
#include "platform/dao/dao.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/text_box.h"
#include "platform/text/search.h"
#include "store/season_schema.h"
#include "store/season_tables.h"
#include "store/season_transaction.h"
#include "store/week_store_steps.h"

namespace vd::weekstore {
namespace {

using namespace vb::dao;

void RenameFields(Database& db, const std::string& from, const std::string& to) {
  BusyPointer();
  for (const std::string& table : WeekTables(db)) {
    TableDef def = db.TableDefs()[table];
    if (!def.Fields().Contains(from)) continue;
    // Renaming the field needs only SetName and a Refresh, with no rebuild of the table; tables
    // without the old field are skipped.
    def.Fields()[from].SetName(to);
    def.Fields().Refresh();
  }
  NormalPointer();
}

}  // namespace

void RenamePlayerFields(WindowRoles<WeekGridRole, WeekStateRole, WindowHooksRole> w) {
  const std::string from = w.FlexGrid.TextMatrix(HeaderRow, w.EditCol);
  const std::string to = w.TxtName.Text();
  RemoveFromPicksChooser(w, from);
  Database& db = *w.SeasonDb;
  SeasonTransaction transaction(db);
  db.Execute("UPDATE " + QuoteName(std::string(WeekTotalsTable)) + " SET " + QuoteName(PlayerField) + " = ? WHERE " +
                 QuoteName(PlayerField) + " = ?;",
             {to, from});
  // Told by the names themselves: a player without a row is still renamed in every week.
  if (!vb::SameText(from, to)) RenameFields(db, from, to);
  transaction.Commit();
  // ShownWeek again names the combo's week, which is what a later SaveLeftWeek save reads.
  w.ShownWeek = w.CmbWeek.Text();
}

}  // namespace vd::weekstore
