/*
 * Reads and updates WeekTotals rows as players: name lists through one parameterised query, a row
 * count, a switch of every 'On' row to 'Off', and a lookup of one player's row. The list and count
 * readers take the window's season database and give an empty list or 0 when none is open; the
 * other functions need an open database.
 */
#include "store/season_players.h"

#include "app/window/week_state_role.h"
#include "platform/dao/dao.h"
#include "platform/text/search.h"
#include "store/season_schema.h"

namespace vd {

using namespace vb::dao;

namespace {

// The names of the rows whose field equals the value, in name order.
std::vector<std::string> NamesWhere(const WeekStateRole& w, const std::string& condition, const vb::Variant& value) {
  std::vector<std::string> names;
  // No season database open: an empty list rather than an error.
  if (!w.SeasonDb) return names;
  // The caller's condition carries a "?" placeholder and the value is bound to it, so the value
  // itself never becomes query text.
  Recordset rs = w.SeasonDb->OpenRecordset("SELECT " + QuoteName(PlayerField) + " FROM " +
                                               QuoteName(std::string(WeekTotalsTable)) + " WHERE " + condition +
                                               " ORDER BY " + QuoteName(PlayerField) + " ASC;",
                                           dbOpenSnapshot, {value});
  for (; !rs.Eof(); rs.MoveNext()) names.push_back(rs.Fields(0).Value().ToText());
  return names;
}

}  // namespace

std::vector<std::string> PlayersWhoseCurrentIs(const WeekStateRole& w, const char* current) {
  return NamesWhere(w, QuoteName(CurrentField) + " = ?", current);
}

std::vector<std::string> NamedSeasonPlayers(const WeekStateRole& w) {
  // The value bound is the empty string, so rows whose Player is "" are left out.
  return NamesWhere(w, QuoteName(PlayerField) + " <> ?", "");
}

int SeasonPlayerCount(const WeekStateRole& w) {
  if (!w.SeasonDb) return 0;
  return w.SeasonDb->OpenRecordset(std::string(WeekTotalsTable), dbOpenSnapshot).RecordCount();
}

void SetEveryPlayerOff(Database& db) {
  // Only rows now 'On' are written; a row with any other Current text keeps it.
  db.Execute("UPDATE " + QuoteName(std::string(WeekTotalsTable)) + " SET " + QuoteName(CurrentField) + " = ? WHERE " +
                 QuoteName(CurrentField) + " = ?;",
             {CurrentOff, CurrentOn});
}

std::optional<StoredPlayer> FindStoredPlayer(Database& db, const std::string& player) {
  Recordset row = db.OpenRecordset(std::string(WeekTotalsTable), dbOpenDynaset);
  // Only the first match is read, so for a name held by two rows the first row found answers.
  row.FindFirst(std::string(PlayerField) + " = ?", {player});
  if (row.NoMatch()) return std::nullopt;
  // Current is compared with 'On' ignoring case, so "on" also counts as playing the shown week.
  return StoredPlayer{vb::SameText(row.Fields(CurrentField).Value().ToText(), CurrentOn),
                      row.Fields(YtdColumnField).Value().ToText()};
}

}  // namespace vd
