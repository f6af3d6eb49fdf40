#include "store/season_players.h"

#include "app/main_window.h"
#include "platform/dao/dao.h"
#include "store/season_schema.h"

namespace vd {

using namespace vb::dao;

std::vector<std::string> PlayersWhoseCurrentIs(const FrmVandreth& w, const char* current) {
  std::vector<std::string> names;
  if (!w.SeasonDb) return names;
  Recordset rs = w.SeasonDb->OpenRecordset("SELECT " + QuoteName(PlayerField) + " FROM " +
                                               QuoteName(std::string(WeekTotalsTable)) + " WHERE " +
                                               QuoteName(CurrentField) + " = ? ORDER BY " + QuoteName(PlayerField) +
                                               " ASC;",
                                           dbOpenSnapshot, {current});
  for (; !rs.Eof(); rs.MoveNext()) names.push_back(rs.Fields(0).Value().ToText());
  return names;
}

int SeasonPlayerCount(const FrmVandreth& w) {
  if (!w.SeasonDb) return 0;
  return w.SeasonDb->OpenRecordset(std::string(WeekTotalsTable), dbOpenSnapshot).RecordCount();
}

}  // namespace vd
