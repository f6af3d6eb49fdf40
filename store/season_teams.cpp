/*
 * Reads the Teams table through snapshots, in the recordset's order: either whole rows with their
 * aliases, or just the team names. Both readers skip rows whose team is empty; ReadTeamRows also
 * skips a Null team.
 */
#include "store/season_teams.h"

#include "platform/dao/dao.h"
#include "store/season_schema.h"

namespace vd {

using namespace vb::dao;

std::vector<TeamRow> ReadTeamRows(Database& db, int aliases) {
  std::vector<TeamRow> found;
  Recordset rows = db.OpenRecordset(std::string(TeamsTable), dbOpenSnapshot);
  for (; !rows.Eof(); rows.MoveNext()) {
    const vb::Variant team = rows.Fields(TeamField).Value();
    // A row with a Null or empty Team is skipped entirely, aliases included.
    if (team.IsNull() || team.ToText().empty()) continue;
    TeamRow row{team.ToText(), {}};
    for (int k = 1; k <= aliases; ++k) {
      const vb::Variant alias = rows.Fields(TeamAliasField(k)).Value();
      // Aliases stop at the first Null or empty one: Name1 "A", Name2 "", Name3 "C" yields only
      // "A". Asking for more aliases than the table has fields reads a field it lacks.
      if (alias.IsNull() || alias.ToText().empty()) break;
      row.Aliases.push_back(alias.ToText());
    }
    found.push_back(std::move(row));
  }
  return found;
}

std::vector<std::string> ReadTeamNames(Database& db) {
  Recordset rs = db.OpenRecordset("SELECT " + QuoteName(TeamField) + " FROM " + QuoteName(std::string(TeamsTable)),
                                  dbOpenSnapshot);
  std::vector<std::string> teams;
  for (; !rs.Eof(); rs.MoveNext()) {
    std::string team = rs.Fields(TeamField).Value().ToText();
    // Rows whose Team text is empty are left out; the rest keep the table's order.
    if (!team.empty()) teams.push_back(std::move(team));
  }
  return teams;
}

}  // namespace vd
