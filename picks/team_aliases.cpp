#include "picks/team_aliases.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/text/search.h"
#include "store/season_schema.h"

namespace vd {

TeamAliases TeamAliases::Read(vb::dao::Database& season, bool aliasOption) {
  TeamAliases found;
  const int names = aliasOption ? TeamAliasCount : 1;
  vb::dao::Recordset rows = season.OpenRecordset(std::string(TeamsTable), vb::dao::dbOpenSnapshot);
  for (; !rows.Eof(); rows.MoveNext()) {
    const vb::Variant team = rows.Fields(TeamField).Value();
    if (team.IsNull() || team.ToText().empty()) continue;
    std::vector<std::string> aliases;
    for (int k = 1; k <= names; ++k) {
      const vb::Variant alias = rows.Fields(TeamAliasField(k)).Value();
      if (alias.IsNull() || alias.ToText().empty()) break;
      aliases.push_back(alias.ToText());
    }
    found.Add(team.ToText(), std::move(aliases));
  }
  return found;
}

void TeamAliases::Add(std::string team, std::vector<std::string> aliases) {
  rows_.push_back({std::move(team), std::move(aliases)});
}

const std::vector<std::string>* TeamAliases::Of(const std::string& gridName) const {
  for (const Row& row : rows_)
    if (vb::SameText(row.Team, gridName)) return &row.Aliases;
  return nullptr;
}

}  // namespace vd
