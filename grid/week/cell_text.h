#pragma once
// Every text form of the week grid's cells: how each is built and how it is read back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/week/cell_padding.h"
#include "grid/week/week_grid_layout.h"

namespace vd {

// ---- Number boxes: the points, score and guess boxes take digits only ----

// A non-empty text of the digits 0 to 9 alone: "-5", ".5" and "1e1" are not numbers here.
bool DigitsOnly(const std::string& text);

// A points or score box's text as the commits take it: trimmed, "" unless digits only, one leading "0" dropped
// ("05" is "5", "00" and "0" are "0").
std::string NumberBoxValue(const std::string& text);

// ---- Teams ----

// The part of a team text that tells teams apart: its first TeamKeyLength characters, trimmed.
std::string TeamKey(const std::string& text);
std::string_view TeamKeyView(std::string_view text);  // the same, into the text

// Same team: equal non-empty keys, ignoring case.
bool SameTeam(const std::string& a, const std::string& b);

// `part` occurs in `text`, ignoring case, as InStr finds it: an empty part occurs in every text but the empty one.
bool ContainsText(const std::string& text, const std::string& part);

// ---- PickText: team, blanks, point value ----

// The candidate orders: the week load's (from the head start), which the picks import takes too, so that a week
// reloaded shows its imported picks as they stood; and the pick editor's (one blank, then past the head start).
enum class PickPadding { WeekLoad, PickEditor };

// Blanks a pick text starts from, by the team name's length in characters.
int PickHeadStart(int nameLength, PickPadding order);

// Blank counts tried in order; never so few that the value reaches into the stored pick's team part.
std::vector<int> PickBlankCounts(int nameLength, PickPadding order);

// The first candidate that reaches the cell less its margin; stepped back to fewer blanks when that one is wider
// than the cell shows and fewer fit, never so few that the value reaches into the stored team.
std::string PickText(const std::string& team, const std::string& points, const CellFit& cell,
                     PickPadding order = PickPadding::WeekLoad);

std::string PickTeam(const std::string& pickText);    // first 13 characters, trimmed
std::string PickPoints(const std::string& pickText);  // last 2 characters, trimmed
int PickValue(const std::string& pickText);           // the point value as a number, 0 when none

// The cell begins with the team's (trimmed) name, ignoring case.
bool PickBeginsWith(const std::string& cellText, const std::string& team);

// ---- StoredPick: how a pick cell is kept in the week table ----

inline constexpr int StoredPickTeamLength = 15;

std::string StoredPick(const std::string& pickText);  // first 15 characters trimmed, "|", the value

struct StoredPickParts {
  std::string team;
  std::string points;
};
StoredPickParts ReadStoredPick(const std::string& stored);

// ---- WinnerText: (a) the team, (b) team, blanks, score, (c) "TIE", blanks, score ----

// "21 - 14": the winner's score first.
std::string ScorePart(int winnerScore, int loserScore);

// Form (b) from a team text and a score part; like a pick, stepped back to fewer blanks when the first candidate
// is wider than the cell shows and fewer fit, never so few that the score reaches into the team key.
std::string WinnerText(const std::string& team, const std::string& scorePart, const CellFit& cell);

// Form (c) for a drawn game, stepped back alike: below the 18 blanks only where the score shows whole no other way.
std::string TieWinnerText(const std::string& scorePart, const CellFit& cell);

// The result of a game from both scores: the higher score's team (trimmed) in form (b), or form (c).
std::string GameResultText(const std::string& visitor, const std::string& home, int visitorScore, int homeScore,
                           const CellFit& cell);

bool IsDrawnGame(const std::string& winnerText);      // begins with "TIE"
std::string WinnerTeam(const std::string& winnerText);  // the team key; "" for no winner or a tie
bool CarriesScore(const std::string& winnerText);     // ends in digits, " - ", digits

// The last three blank-separated words: first score, "-", second score.
struct GameScore {
  std::string first;
  std::string second;
};
GameScore WinnerScores(const std::string& winnerText);
std::string WinnerScorePart(const std::string& winnerText);  // "first - second"; "" without a score

// ---- TieBreakerScoreText: "21 - 14  (35)" ----

std::string TieBreakerScoreText(int firstScore, int secondScore);

// The sum in parentheses; none for "" and the placeholder.
std::optional<int> TieBreakerTotal(const std::string& cellText);

// ---- WeekScoreText: "Tms: T", blanks, "Pts: P" ----

// The start-up template whose length sets the blanks of every week score text.
std::string MeasureWeekScoreTemplate(const TextMeasure& measure, int columnWidth = StandardColumnWidth);

// The placeholder when teams is 0.
std::string WeekScoreText(int teams, int points, int templateLength);

// Read back as the week store does; the placeholder and "" give 0.
int WeekScoreTeams(const std::string& cellText);
int WeekScorePoints(const std::string& cellText);

// ---- YtdText: "T ---- YTD --- P" ----

// The dashes after "YTD" that the fitting starts from.
int YtdDashStart(int teams, int points);

// "YTD" when teams is 0; never longer than a Text(30) field. Stepped back alike, down to one dash after "YTD".
std::string YtdText(int teams, int points, const CellFit& cell);
// The year to date left when a player leaves a week: "T --- YTD --- P" as it stands when it fills the cell and
// shows whole, else from two dashes after "YTD" on like YtdText; "YTD" when teams is 0.
std::string LeftWeekYtdText(int teams, int points, const CellFit& cell);

}  // namespace vd
