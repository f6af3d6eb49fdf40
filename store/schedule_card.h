#pragma once
// The schedule file Schedule.crd: a small encrypted database of each week's games, the teams and their aliases,
// and the number of weeks it covers.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vb::dao {
class Database;
class Recordset;
}

namespace vd {

inline constexpr const char* EmptySlot = "X";  // a game slot without a game
inline constexpr int ScheduleTieBreakerRecord = 18;  // the record that names the week's tie-breaker game

struct ScheduleGame {
  std::string Visitor;
  std::string Home;
};

struct ScheduleTeam {
  std::string Team;
  std::array<std::string, 5> Names;  // the aliases Name1 to Name5
};

struct ScheduleCardContent {
  int Weeks = 1;                                // Registration.Weeks
  std::vector<std::vector<ScheduleGame>> Games;  // Week1, Week2, …: the records in order
  std::vector<ScheduleTeam> Teams;
};

// Makes the file with the card password and the content, put in place only whole; throws on failure.
void WriteScheduleCard(const std::string& path, const ScheduleCardContent& content);

// The card opened exclusively with the card password.
vb::dao::Database OpenScheduleCard(const std::string& path);

// Throws unless the card holds Teams and the tables of its weeks and of `weekTable`, and covers 1 to 17 weeks:
// 3078 for a missing table, 3001 for a number of weeks out of range.
void CheckScheduleCard(vb::dao::Database& card, const std::string& weekTable);

// The card's number of weeks; nothing when its Registration holds no record.
std::optional<int> ScheduleCardWeeks(vb::dao::Database& card);

// The records of the card's week table that hold a visitor, in order: its games, then the tie-breaker game.
vb::dao::Recordset OpenScheduleWeek(vb::dao::Database& card, const std::string& weekTable);
// The game of the record the week's recordset stands on, as the grid shows it: an empty slot gives no teams.
ScheduleGame GridGameOf(vb::dao::Recordset& games);

// The card's teams and aliases into the season in place of its own, indexed on the team.
void CopyScheduleTeams(vb::dao::Database& card, vb::dao::Database& season);

}  // namespace vd
