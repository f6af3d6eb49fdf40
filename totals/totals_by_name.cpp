/*
 * Rebuilds the totals list in name order for the current week or the year to date, keeping each
 * player's ranked place. PlayersByName reads the rows from the season database and sorts them with
 * NameBefore. GatherPlaces then reads each player's place from the ranked rows the list still
 * shows, so it must run before Rebuild starts the list anew. Rebuild writes the header, a blank
 * row, one row per player with his aligned place, the player count label and the tail. A failure
 * clears the list only while RunState is Idle, and restores the mouse pointer.
 */
#include "totals/totals_by_name.h"

#include <algorithm>

#include "app/window/totals_list_fill.h"
#include "platform/dao/database.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "store/season_schema.h"
#include "totals/season_totals.h"
#include "totals/totals_list.h"
#include "totals/totals_rows.h"

namespace vd {
namespace {

// The same column points the ranked fill in totals_list.cpp uses: 100 for the week, 105 for the
// year to date.
constexpr double RankingColumnPoints = 100;
constexpr double YtdColumnPoints = 105;
// GatherPlaces matches keys from this row on, past the rows ahead of the first player.
constexpr int FirstPlayerRow = 3;
// Above this many places the short ones are right-aligned.
constexpr std::size_t AlignedPlaces = 9;

// One player in name order with what his row shows.
struct NamedPlayer {
  std::string Player;
  std::string Key;  // the name as the ranked row holds it: with " [weeks]" in the year to date
  int Points = 0;
  int Teams = 0;
  int Weeks = 0;
};

// The week view keeps only rows with CurrentOn and uses the bare name as key. The year to date
// keeps players whose Weeks is above -1 and shows negative points or teams as 0; YtdPoints of -1
// shows 0.
std::vector<NamedPlayer> PlayersByName(WeekStateRole& w, TotalsListKindValue kind) {
  std::vector<NamedPlayer> players;
  if (kind == TotalsListKindValue::CurrentWeekTotals) {
    for (const WeekTotalsRow& r : ReadWeekRows(*w.SeasonDb, WeekOfListText(w.CmbWeek.Text()))) {
      if (!r.CurrentOn) continue;
      // Nothing stored yet (-1, -1) shows as 0 and 0, as in the ranked view.
      const int shift = r.Entry.Teams < 0 ? 1 : 0;
      players.push_back({r.Entry.Player, r.Entry.Player, r.Entry.Points + shift, r.Entry.Teams + shift, r.Weeks});
    }
  } else {
    for (const YtdEntry& r : ReadYtdRows(*w.SeasonDb))
      if (r.Weeks > -1)
        players.push_back({r.Player, r.Player + " [" + std::to_string(r.Weeks) + "]", std::max(r.YtdPoints, 0),
                           std::max(r.YtdTeams, 0), r.Weeks});
  }
  // A stable sort keeps the database's read order among names NameBefore treats as equal.
  std::stable_sort(players.begin(), players.end(),
                   [](const NamedPlayer& a, const NamedPlayer& b) { return NameBefore(a.Player, b.Player); });
  return players;
}

// The key behind the place and its dash, for places of one, two or three digits.
std::string KeyOfCell(const std::string& cell) {
  // With cell "  1 - Ann", Mid from the fifth character gives "- Ann". The leading dash is cut,
  // leaving "Ann".
  std::string rest = vb::LTrim(vb::Mid(cell, 5));
  if (vb::Trim(vb::Left(rest, 2)) == "-") rest = vb::LTrim(vb::Mid(rest, 2));
  return vb::Trim(rest);
}

std::string PlaceOfCell(const std::string& cell) {
  // "1 - Ann" gives "1 -", which holds a dash, so its first two characters trimmed give "1". "12 -
  // Ann" gives "12", and "123-Ann" gives "123".
  std::string place = vb::Trim(vb::Left(cell, 3));
  if (vb::InStr(place, "-") > 0) place = vb::Trim(vb::Left(place, 2));
  return place;
}

// Each player's place as the ranked rows show it, matched by key; a player without a row gets an empty place.
std::vector<std::string> GatherPlaces(vb::ComboBox& list, const std::vector<NamedPlayer>& players) {
  std::vector<std::string> places;
  for (const NamedPlayer& p : players) {
    std::string place;
    for (int r = FirstPlayerRow; r < list.ListCount(); ++r) {
      const vb::Variant cell = list.List(r, 0);
      if (cell.IsNull() || !vb::SameText(KeyOfCell(cell.ToText()), p.Key)) continue;
      place = PlaceOfCell(cell.ToText());
      // Removing the matched row keeps a second player with the same key from taking the same
      // place. Removal is safe because the loop breaks at once.
      list.RemoveItem(r);
      break;
    }
    // Pushed even when empty, so places[i] always belongs to players[i].
    places.push_back(place);
  }
  return places;
}

// With nine places or fewer every place is followed by " - ". Above nine, "7" becomes "  7 - ",
// "12" becomes "12 - ", and "123" becomes "123-". An empty place becomes " - ".
std::string AlignedPlace(const std::string& place, std::size_t placeCount) {
  if (placeCount <= AlignedPlaces) return place + " - ";
  switch (vb::Len(place)) {
    case 1: return "  " + place + " - ";
    case 3: return place + "-";
    default: return place + " - ";
  }
}

void Rebuild(WindowRoles<WeekStateRole, TotalsListRole, WindowHooksRole> w, TotalsListKindValue kind,
             const std::vector<NamedPlayer>& players, const std::vector<std::string>& places) {
  vb::ComboBox& list = w.CmbTotals;
  const int count = static_cast<int>(players.size());
  StartTotalsList(list, kind == TotalsListKindValue::CurrentWeekTotals ? RankingColumnPoints : YtdColumnPoints);
  AppendRow(list, HeaderListRow(kind == TotalsListKindValue::CurrentWeekTotals ? WeekHeaderText(vb::UCase(vb::Trim(w.CmbWeek.Text())), count)
                                                          : YtdHeaderText(count)));
  AppendRow(list, BlankListRow());
  for (std::size_t i = 0; i < players.size(); ++i) {
    const NamedPlayer& p = players[i];
    const std::string place = AlignedPlace(places[i], places.size());
    AppendRow(list, kind == TotalsListKindValue::CurrentWeekTotals ? CurrentWeekRowAfter(place, p.Player, p.Points, p.Teams)
                                              : YtdRowAfter(place, p.Player, p.Weeks, p.Points, p.Teams));
  }
  w.SetPlayerCountLabel(kind == TotalsListKindValue::CurrentWeekTotals ? WeekPlayerCountText(w.CmbWeek.Text(), count)
                                                  : YtdPlayerCountText(count));
  // False here, where the ranked year to date passes true for its report row text.
  AppendListTail(w, kind, false);
}

}  // namespace

void FillTotalsListByName(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowHooksRole> w,
                          TotalsListKindValue& Kind) {
  // Only the two ranked views have places to keep.
  if (Kind != TotalsListKindValue::CurrentWeekTotals && Kind != TotalsListKindValue::YearToDateTotals) return;
  try {
    const std::vector<NamedPlayer> players = PlayersByName(w, Kind);
    const std::vector<std::string> places = GatherPlaces(w.CmbTotals, players);
    Rebuild(w, Kind, players, places);
  } catch (const std::exception&) {
    if (w.RunState == Idle) w.CmbTotals.Clear();
    vb::Screen.SetMousePointer(vb::vbDefault);
  }
  // Clearing the selection leaves no row chosen after the rebuild, as the ranked fill does.
  if (w.CmbTotals.ListIndex() != -1) w.CmbTotals.SetListIndex(-1);
  w.ShownWeek = w.CmbWeek.Text();
}

}  // namespace vd
