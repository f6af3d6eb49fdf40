#include "grid/games_file.h"

#include "app/window/footer_text.h"
#include "app/window/product_title.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"
#include "grid/week/week_grid_layout.h"
#include "platform/files/work_file.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/text/print_zones.h"
#include "platform/text/strings.h"
#include "platform/text/text_file.h"
#include "store/season_paths.h"

namespace vd {

namespace {

constexpr int PairIndent = 10;  // blanks before the left-hand team and before the tie-breaker heading
constexpr int PairGap = 15;     // blanks behind the left-hand team, before its zone is filled
constexpr int TitleIndent = 14;

// Homes are written in capitals, visitors as the grid holds them.
std::string TeamOf(const vb::FlexGrid& g, int game, int col) {
  const std::string& team = g.TextMatrix(GameRowOf(game), col);
  return col == HomeColumn ? vb::UCase(team) : team;
}

// Game k's team at the left, game k + 1's (while there is one) in the zone after it.
std::string PairLine(const vb::FlexGrid& g, int k, int col) {
  std::string line = vb::ToNextZone(vb::Space(PairIndent) + TeamOf(g, k, col) + vb::Space(PairGap));
  if (k + 1 <= MaxGamesPerWeek) line += TeamOf(g, k + 1, col);
  return line;
}

std::string InSecondZone(const std::string& text) { return vb::ToNextZone("") + text; }

}  // namespace

std::vector<std::string> GamesFileLines(const vb::FlexGrid& g, const std::string& weekText) {
  std::vector<std::string> lines{""};
  lines.push_back(InSecondZone(vb::Space(TitleIndent) + vb::UCase(ProductTitle)));
  lines.push_back(InSecondZone(vb::Space(TitleIndent) + vb::UCase(vb::Trim(weekText) + " Games")));
  lines.insert(lines.end(), {"", ""});
  for (int k = 1; k <= MaxGamesPerWeek; k += 2) {
    if (g.TextMatrix(GameRowOf(k), VisitorColumn).empty()) continue;
    lines.push_back(PairLine(g, k, VisitorColumn));
    lines.push_back(PairLine(g, k, HomeColumn));
    lines.push_back("");
  }
  lines.push_back("");
  lines.push_back(InSecondZone(vb::Space(PairIndent) + "TIE BREAKER GAME"));
  lines.push_back(InSecondZone(g.TextMatrix(TieBreakerRow, VisitorColumn) + " @ " +
                               vb::UCase(g.TextMatrix(TieBreakerRow, HomeColumn)) + " TOTAL SCORE:[  ]"));
  lines.push_back("");
  lines.push_back(InSecondZone(std::string(FooterText)));
  return lines;
}

std::string GamesFilePath(const WeekStateRole& w) {
  const std::string week = vb::Trim(vb::Right(w.CmbWeek.Text(), 2));
  return SeasonFolder(w.ShownSeason()) + "/Week" + week + ".txt";
}

void WriteGamesFile(WindowRoles<WeekGridRole, WeekStateRole> w) {
  vb::WriteFileOver(GamesFilePath(w), vb::LinesAsText(GamesFileLines(w.FlexGrid, w.CmbWeek.Text())));
}

}  // namespace vd
