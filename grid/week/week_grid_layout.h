#pragma once
// The week grid's fixed shape: row and column roles, sizes, limits, colours and fixed texts.

#include <cstdint>
#include <string_view>

namespace vd {

// Rows.
inline constexpr int HeaderRow = 0;
inline constexpr int WeekScoreRow = 1;
inline constexpr int YtdRow = 2;
inline constexpr int FirstGameRow = 3;
inline constexpr int LastGameRow = 19;
inline constexpr int TieBreakerRow = 20;
inline constexpr int GridRows = 21;

// Columns.
inline constexpr int VisitorColumn = 0;
inline constexpr int HomeColumn = 1;
inline constexpr int WinnerColumn = 2;
inline constexpr int FirstPlayerColumn = 3;
inline constexpr int MinGridColumns = 10;

// Sizes and limits.
inline constexpr int StandardColumnWidth = 1665;  // twips
inline constexpr int TeamKeyLength = 13;          // characters that tell two teams apart
inline constexpr int MaxGamesPerWeek = 17;
inline constexpr int MaxPlayers = 100;
inline constexpr int NoTieBreaker = 1000;
inline constexpr int StoredTextLength = 30;  // Text(30) fields that keep padded cell texts

// Game number of a game row and back.
constexpr int GameNumber(int row) { return row - 2; }
constexpr int GameRowOf(int game) { return game + 2; }
constexpr bool IsGameRow(int row) { return row >= FirstGameRow && row <= LastGameRow; }

// Colours, &HBBGGRR like every colour of the forms layer.
inline constexpr std::int32_t HeaderBackColor = 0x9098A8;
inline constexpr std::int32_t GridBackColor = 0xC8D0D8;
inline constexpr std::int32_t HighlightBackColor = 0xE1FFFF;
inline constexpr std::int32_t CorrectPickColor = 192;
inline constexpr std::int32_t DefaultForeColor = 0;

// Fixed texts.
inline constexpr std::string_view VisitorCaption = "Visitor";
inline constexpr std::string_view HomeCaption = "Home";
inline constexpr std::string_view WinnerCaption = "Winner";
inline constexpr std::string_view ScoreCaption = "Team               Score";
inline constexpr std::string_view TieBreakerPlaceholder = " < Tie Breaker >";
inline constexpr std::string_view WeekScorePlaceholder = "  Tms:                Pts:   ";
inline constexpr std::string_view YtdPlaceholder = "YTD";
inline constexpr std::string_view SavedMarker = "Saved";
inline constexpr std::string_view TieWord = "TIE";

// Margins in twips that a padded text leaves to its cell's right edge.
inline constexpr int PickTextMargin = 250;
inline constexpr int WinnerTextMargin = 130;
inline constexpr int YtdTextMargin = 200;
inline constexpr int WeekScoreTemplateMargin = 180;

}  // namespace vd
