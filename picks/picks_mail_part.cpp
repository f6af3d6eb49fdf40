/*
 * Builds a test of whether a text names one of the shown week's teams. WeekTeamNames gathers the
 * non-empty visitor and home names of the game rows once, at construction. Each call loads the
 * text into a fresh text buffer and looks first for those names anywhere, then for their aliases
 * as whole words. The aliases are read on the first call that needs them and cached, so later
 * calls reuse them.
 */
#include "picks/picks_mail_part.h"

#include <memory>
#include <optional>
#include <vector>

#include "grid/week/week_grid_layout.h"
#include "picks/picks_import.h"
#include "picks/picks_search.h"
#include "picks/team_aliases.h"
#include "platform/dao/database.h"
#include "platform/dao/table_def.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/richtext/picks_text_buffer.h"
#include "store/season_schema.h"
#include "store/week_fields.h"

namespace vd {

namespace {

class WeekTeamNames {
public:
  explicit WeekTeamNames(WindowRoles<WeekGridRole, WeekStateRole> w) : w_(w) {
    for (int row = FirstGameRow; row <= LastGameRow; ++row)
      for (const int col : {VisitorColumn, HomeColumn})
        if (const std::string& team = w.FlexGrid.TextMatrix(row, col); !team.empty()) teams_.push_back(team);
  }

  bool NamedIn(const std::string& text) {
    vb::PicksTextBuffer buffer;
    buffer.SetText(text);
    // Because || stops at the first true, the aliases are read only when no grid name was found.
    return AnyNameIn(buffer, teams_, false) || AnyNameIn(buffer, Aliases(), true);
  }

private:
  // A season whose games were typed in has no Teams table, and so no aliases.
  const std::vector<std::string>& Aliases() {
    // An engaged optional, even one holding an empty list, means the read already happened, so a
    // season without teams is not asked again.
    if (aliases_) return *aliases_;
    aliases_.emplace();
    if (!w_.SeasonDb || !SeasonHoldsTeams(*w_.SeasonDb)) return *aliases_;
    const TeamAliases rows = TeamAliases::Read(*w_.SeasonDb, w_.picks().LookForTeamAlias());
    // Only the aliases of this week's teams are kept, one flat list across all teams.
    for (const std::string& team : teams_)
      if (const std::vector<std::string>* names = rows.Of(team))
        aliases_->insert(aliases_->end(), names->begin(), names->end());
    return *aliases_;
  }

  WeekStateRole w_;
  std::vector<std::string> teams_;
  std::optional<std::vector<std::string>> aliases_;
};

}  // namespace

std::function<bool(const std::string& text)> NamesAWeekTeam(WindowRoles<WeekGridRole, WeekStateRole> w) {
  // A shared_ptr lets the returned function and its copies share one alias cache.
  auto names = std::make_shared<WeekTeamNames>(w);
  return [names](const std::string& text) { return names->NamedIn(text); };
}

}  // namespace vd
