/*
 * Draws one page of the pick sheet onto a drawing surface, using the week grid read through
 * SheetWeek and a page window of at most SheetColumnsPerPage player columns. DrawSheetContent
 * builds a SheetDrawing for each call. It picks a Geometry by medium and draws from the top down:
 * the header, the top bar, the results row, the names row, the games bar, the team rows, and then
 * the tie breaker, the column lines and the footer. The team rows carry y forward, so everything
 * below them moves with the number of games in the grid. The free functions count pages and header
 * players, format a week result and find winner rows; the drawing uses them too, so the printed
 * page and the window agree.
 */
#include "output/print/pick_sheet_page.h"

#include <algorithm>

#include "app/window/footer_text.h"
#include "grid/week/cell_text.h"
#include "grid/week/week_grid_layout.h"
#include "grid/week/week_scoring.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/drawing_surface.h"
#include "platform/forms/services.h"
#include "platform/text/date_time.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

constexpr vb::Color WindowText = 0;
constexpr vb::Color ResultColor = 192;
constexpr vb::Color GuessColor = 0xC00000;
// Names are cut to NameCharacters characters. A cut name of LongName characters or more, such as a
// 13-character one, is drawn at LongNameY in the smaller LongNameFont.
constexpr int NameCharacters = 13;
constexpr int LongName = 11;
// SheetPlayerCount looks at the header only from FirstPlayerColumn up to this column.
constexpr int HeaderCountLastCol = 9;

const vb::FontSpec Arial6{.Name = "Arial", .Size = 6};
const vb::FontSpec FooterFont{.Name = "Times New Roman", .Size = 6};
const vb::FontSpec Arial7{.Name = "Arial", .Size = 7};
const vb::FontSpec Arial8{.Name = "Arial", .Size = 8};
const vb::FontSpec Arial8Bold{.Name = "Arial", .Size = 8, .Bold = true};
const vb::FontSpec Arial9Bold{.Name = "Arial", .Size = 9, .Bold = true};
const vb::FontSpec Narrow7Bold{.Name = "Arial narrow", .Size = 7, .Bold = true};
const vb::FontSpec Narrow8Bold{.Name = "Arial narrow", .Size = 8, .Bold = true};

// A text of player column j is centred at First for j = 0, else at Base + the column step times j.
struct Centres {
  float First, Base;
};

// Where everything of a page stands, in twips; rows below the games are placed from the end bar's top.
struct Geometry {
  float Left, RowWidth;
  float HeaderY, DateX;
  int DateBlanks;
  float RightMargin;  // the right text ends this far before the drawing area's width
  vb::FontSpec HeaderFont;
  float TopBarY;
  float ResultsBoxY, ResultsBoxH;
  const char* ResultsLabel;
  float LabelX, LabelY;
  vb::Color LabelColor;
  vb::FontSpec LabelFont;
  float ResultsY;
  vb::FontSpec ResultsFont;
  bool NamesBand;  // paper: a grey bar above the names and lines at both ends; screen: a box
  float NamesTop, NamesBottom;
  float NameY, LongNameY;
  vb::FontSpec NameFont, LongNameFont;
  float GamesBarY;
  float FirstRowY, RowH;
  float FillX, FillDy, FillW, VisitorFillH, HomeFillH;
  float TeamX, TeamDy;
  vb::FontSpec FirstTeamFont, TeamFont;
  float PointsDy;
  vb::FontSpec PointsFont;
  float GameBarH, EndBarH;
  float TieBoxDy, TieBoxH;
  const char* TieLabel;
  float TieLabelX, TieLabelDy, GuessDy;
  vb::FontSpec TieFont;
  float CloseBarDy, CloseBarH;
  float ColumnX0, ColumnStep;
  Centres NameCentres, PointCentres;  // the results and names; the points and guesses
  float LinesTop, LinesEndDy;
  float FooterDy;
  bool FooterFromMiddle;  // paper: half the width; screen: a fixed x
  float FooterX;
};

// Both geometries are function-local statics, so the reference each SheetDrawing keeps stays valid
// after this returns. Any medium other than Screen gets the paper geometry.
const Geometry& GeometryOf(SheetMedium medium) {
  static const Geometry screen{
      .Left = 60, .RowWidth = 11740, .HeaderY = 550, .DateX = 120, .DateBlanks = 15, .RightMargin = 0,
      .HeaderFont = Arial8, .TopBarY = 750,
      .ResultsBoxY = 800, .ResultsBoxH = 200, .ResultsLabel = "Week Tms | Pts:", .LabelX = 120, .LabelY = 810,
      .LabelColor = ResultColor, .LabelFont = Arial8, .ResultsY = 830, .ResultsFont = Arial8,
      .NamesBand = false, .NamesTop = 1000, .NamesBottom = 1200, .NameY = 1050, .LongNameY = 1070,
      .NameFont = Arial7, .LongNameFont = Arial6,
      .GamesBarY = 1200, .FirstRowY = 1250, .RowH = 180, .FillX = 80, .FillDy = 20, .FillW = 11710,
      .VisitorFillH = 160, .HomeFillH = 160, .TeamX = 120, .TeamDy = 0, .FirstTeamFont = Arial8, .TeamFont = Arial8,
      .PointsDy = 0, .PointsFont = Arial8Bold, .GameBarH = 30, .EndBarH = 50,
      .TieBoxDy = 0, .TieBoxH = 240, .TieLabel = " Tie Breaker", .TieLabelX = 60, .TieLabelDy = 50, .GuessDy = 60,
      .TieFont = Arial8, .CloseBarDy = 240, .CloseBarH = 40,
      .ColumnX0 = 1400, .ColumnStep = 800, .NameCentres = {.First = 1800, .Base = 1800},
      .PointCentres = {.First = 1850, .Base = 1880},
      .LinesTop = 800, .LinesEndDy = 230, .FooterDy = 100, .FooterFromMiddle = false, .FooterX = 5870};
  static const Geometry paper{
      .Left = 250, .RowWidth = 14800, .HeaderY = 50, .DateX = 350, .DateBlanks = 13, .RightMargin = 200,
      .HeaderFont = Arial8Bold, .TopBarY = 250,
      .ResultsBoxY = 300, .ResultsBoxH = 300, .ResultsLabel = "Week Tms | Pts", .LabelX = 300, .LabelY = 410,
      .LabelColor = WindowText, .LabelFont = Arial8Bold, .ResultsY = 380, .ResultsFont = Arial9Bold,
      .NamesBand = true, .NamesTop = 600, .NamesBottom = 1050, .NameY = 750, .LongNameY = 770,
      .NameFont = Narrow8Bold, .LongNameFont = Narrow7Bold,
      .GamesBarY = 1000, .FirstRowY = 1050, .RowH = 250, .FillX = 270, .FillDy = 20, .FillW = 14770,
      .VisitorFillH = 220, .HomeFillH = 230, .TeamX = 300, .TeamDy = 20, .FirstTeamFont = Arial8Bold,
      .TeamFont = Arial9Bold,
      .PointsDy = 30, .PointsFont = Arial9Bold, .GameBarH = 50, .EndBarH = 80,
      .TieBoxDy = 80, .TieBoxH = 250, .TieLabel = "Tie Breaker", .TieLabelX = 300, .TieLabelDy = 100, .GuessDy = 110,
      .TieFont = Arial9Bold, .CloseBarDy = 330, .CloseBarH = 50,
      .ColumnX0 = 1700, .ColumnStep = 1030, .NameCentres = {.First = 2245, .Base = 2215},
      .PointCentres = {.First = 2245, .Base = 2215},
      .LinesTop = 300, .LinesEndDy = 340, .FooterDy = 90, .FooterFromMiddle = true, .FooterX = 0};
  return medium == SheetMedium::Screen ? screen : paper;
}

class SheetDrawing {
public:
  // lastCol_ clamps the page's last column to the grid. With 20 grid columns and FirstCol 16, it
  // is min(28, 19) = 19, so the page has 4 players, j = 0 to 3.
  SheetDrawing(vb::DrawingSurface& s, const SheetWeek& week, const SheetPage& page, SheetMedium medium)
      : s_(s), g_(week.Grid), week_(week), page_(page), geo_(GeometryOf(medium)),
        lastCol_(std::min(page.FirstCol + SheetColumnsPerPage - 1, g_.Cols() - 1)) {}

  // The order matters: each band sits under the previous one, and TeamRows returns the top of the
  // end bar that the tie breaker and footer are placed from. The result is the y just below the
  // footer, which the window uses to fit its height.
  float Draw() {
    Header();
    Bar(geo_.TopBarY, 50);
    ResultsRow();
    NamesRow();
    Bar(geo_.GamesBarY, 50);
    const float endTop = TeamRows(geo_.FirstRowY);
    return TieBreakerAndFooter(endTop);
  }

private:
  // Font, colour and position are shared surface state, so every call sets all of them before
  // printing.
  void Text(const std::string& text, float x, float y, const vb::FontSpec& font, vb::Color color) {
    s_.SetFont(font);
    s_.SetForeColor(color);
    s_.SetCurrentX(x);
    s_.SetCurrentY(y);
    s_.Print(text);
  }
  // The font is set before measuring because TextWidth measures in the surface's current font.
  float Width(const std::string& text, const vb::FontSpec& font) {
    s_.SetFont(font);
    return s_.TextWidth(text);
  }
  // Centred by its measured width on player column j.
  void Centred(const std::string& text, int j, Centres at, float y, const vb::FontSpec& font, vb::Color color) {
    // The centre of column j is First for j = 0, else Base + ColumnStep × j. For example, a screen
    // name at j = 2 is centred at 1800 + 800 × 2 = 3400, and a paper point at j = 1 at 2215 + 1030
    // = 3245.
    const float centre = j == 0 ? at.First : at.Base + geo_.ColumnStep * j;
    Text(text, centre - Width(text, font) / 2, y, font, color);
  }
  void Box(float y, float h) { s_.Line(geo_.Left, y, geo_.Left + geo_.RowWidth, y + h, WindowText, true); }
  void Bar(float y, float h) {
    // A bar is painted in HeaderBackColor and then framed by Box, so every bar has the same
    // outline as the boxes.
    s_.Line(geo_.Left, y, geo_.Left + geo_.RowWidth, y + h, HeaderBackColor, true, true);
    Box(y, h);
  }
  std::string Cell(int row, int col) const { return g_.TextMatrix(row, col); }
  // The columns of the page that exist, as j from 0.
  int Players() const { return std::max(0, lastCol_ - page_.FirstCol + 1); }

  void Header() {
    const std::string date = vb::Format(vb::Date(), "mm/dd/yy") + vb::Space(geo_.DateBlanks) + week_.Season;
    Text(date, geo_.DateX, geo_.HeaderY, geo_.HeaderFont, WindowText);
    const std::string right = week_.WeekText + "  |  Players: " + std::to_string(SheetPlayerCount(g_)) +
                              "  |  Page " + std::to_string(page_.PageNo) + " / " + std::to_string(page_.PageCount);
    // Paper ends the right text RightMargin before the surface's ScaleWidth. The screen has
    // RightMargin 0 and ends it at the row's right edge: 60 + 11740 = 11800.
    const float end = geo_.RightMargin > 0 ? s_.ScaleWidth() - geo_.RightMargin : geo_.Left + geo_.RowWidth;
    // The text starts its measured width before `end`, so it is right-aligned.
    Text(right, end - Width(right, geo_.HeaderFont), geo_.HeaderY, geo_.HeaderFont, WindowText);
  }

  void ResultsRow() {
    Box(geo_.ResultsBoxY, geo_.ResultsBoxH);
    // The label is always drawn; the per-player figures only when the page asks for results.
    Text(geo_.ResultsLabel, geo_.LabelX, geo_.LabelY, geo_.LabelFont, geo_.LabelColor);
    if (!page_.Results) return;
    for (int j = 0; j < Players(); ++j) {
      const int col = page_.FirstCol + j;
      // The figures stop at the first column with an empty header, so no result is drawn for an
      // unnamed player or any column after one.
      if (Cell(HeaderRow, col).empty()) break;
      Centred(SheetWeekResult(Cell(WeekScoreRow, col)), j, geo_.NameCentres,
              geo_.ResultsY, geo_.ResultsFont, ResultColor);
    }
  }

  void NamesRow() {
    // Paper draws a 50-high bar at the band's top, with vertical lines down both ends to
    // NamesBottom. The screen frames the whole band as a box.
    if (geo_.NamesBand) {
      Bar(geo_.NamesTop, 50);
      s_.Line(geo_.Left, geo_.NamesTop, geo_.Left, geo_.NamesBottom, WindowText);
      s_.Line(geo_.Left + geo_.RowWidth, geo_.NamesTop, geo_.Left + geo_.RowWidth, geo_.NamesBottom, WindowText);
    } else {
      Box(geo_.NamesTop, geo_.NamesBottom - geo_.NamesTop);
    }
    for (int j = 0; j < Players(); ++j) {
      const std::string name = vb::Left(Cell(HeaderRow, page_.FirstCol + j), NameCharacters);
      const bool longName = vb::Len(name) >= LongName;
      Centred(name, j, geo_.NameCentres, longName ? geo_.LongNameY : geo_.NameY,
              longName ? geo_.LongNameFont : geo_.NameFont, WindowText);
    }
  }

  // The game rows from the first on, up to the first later one without a visitor; returns the end bar's top.
  float TeamRows(float y) {
    // Only the very first team row uses FirstTeamFont; every later one uses TeamFont.
    bool firstTeam = true;
    for (int row = FirstGameRow; row <= LastGameRow; ++row) {
      // The first game row is always drawn, even with an empty visitor. Later rows stop at the
      // first empty visitor, the same rule SheetHasWinner follows.
      if (row > FirstGameRow && Cell(row, VisitorColumn).empty()) break;
      if (row > FirstGameRow) {
        // A GameBarH bar separates games, so there is none above the first game. Screen example
        // with two games: 1250 + 2 × 180 = 1610, + 30 = 1640, + 360 = 2000, which is returned as
        // the end bar's top.
        Bar(y, geo_.GameBarH);
        y += geo_.GameBarH;
      }
      for (int teamCol : {VisitorColumn, HomeColumn}) {
        TeamRow(row, teamCol, y, firstTeam);
        firstTeam = false;
        y += geo_.RowH;
      }
    }
    return y;
  }

  // Each team row is a framed box. It is filled in HighlightBackColor, with a height that depends
  // on the side, when SheetWinnerRow holds. Then it gets the team name and, for each player whose
  // pick is the same team, the pick's last three characters trimmed.
  void TeamRow(int row, int teamCol, float y, bool firstTeam) {
    Box(y, geo_.RowH);
    if (SheetWinnerRow(g_, row, teamCol)) {
      const float h = teamCol == VisitorColumn ? geo_.VisitorFillH : geo_.HomeFillH;
      s_.Line(geo_.FillX, y + geo_.FillDy, geo_.FillX + geo_.FillW, y + geo_.FillDy + h, HighlightBackColor, true,
              true);
    }
    const std::string team = Cell(row, teamCol);
    Text(team, geo_.TeamX, y + geo_.TeamDy, firstTeam ? geo_.FirstTeamFont : geo_.TeamFont, WindowText);
    // A row without a team shows no player figures.
    if (team.empty()) return;
    for (int j = 0; j < Players(); ++j) {
      const std::string pick = Cell(row, page_.FirstCol + j);
      if (SameTeam(pick, team))
        Centred(vb::Trim(vb::Right(pick, 3)), j, geo_.PointCentres, y + geo_.PointsDy, geo_.PointsFont, WindowText);
    }
  }

  float TieBreakerAndFooter(float endTop) {
    Bar(endTop, geo_.EndBarH);
    // The tie box, label and guesses are all offset from endTop, so they follow the number of
    // games drawn.
    Box(endTop + geo_.TieBoxDy, geo_.TieBoxH);
    Text(geo_.TieLabel, geo_.TieLabelX, endTop + geo_.TieLabelDy, geo_.TieFont, GuessColor);
    // Guesses are drawn for every column of the page, whether or not the player's header is named.
    for (int j = 0; j < Players(); ++j)
      Centred(vb::Trim(Cell(TieBreakerRow, page_.FirstCol + j)), j, geo_.PointCentres, endTop + geo_.GuessDy,
              geo_.TieFont, GuessColor);
    Bar(endTop + geo_.CloseBarDy, geo_.CloseBarH);
    const float linesEnd = endTop + geo_.LinesEndDy;
    // All SheetColumnsPerPage column lines are drawn, even when the page has fewer players. They
    // run from LinesTop to LinesEndDy below the end bar's top.
    for (int j = 0; j < SheetColumnsPerPage; ++j) {
      const float x = geo_.ColumnX0 + geo_.ColumnStep * j;
      s_.Line(x, geo_.LinesTop, x, linesEnd, WindowText);
    }
        const std::string footer(FooterText);
    // Paper places the footer from half the surface's ScaleWidth, and the screen from the fixed
    // FooterX.
    const float middle = geo_.FooterFromMiddle ? s_.ScaleWidth() / 2 : geo_.FooterX;
    const float footerY = linesEnd + geo_.FooterDy;
    Text(footer, middle - Width(footer, FooterFont) / 3, footerY, FooterFont, WindowText);
    // Adding the footer's text height gives the y just below the footer.
    return footerY + s_.TextHeight(footer);
  }

  vb::DrawingSurface& s_;
  const vb::FlexGrid& g_;
  const SheetWeek& week_;
  const SheetPage& page_;
  const Geometry& geo_;
  int lastCol_;
};

}  // namespace

int SheetPageCount(int gridCols) {
  // A grid with no player columns still counts as one page.
  const int players = std::max(0, gridCols - FirstPlayerColumn);
  // This is the number of player columns divided by 13, rounded up. For example, 27 players give
  // (27 + 12) / 13 = 3 pages, and 13 players give 1.
  return std::max(1, (players + SheetColumnsPerPage - 1) / SheetColumnsPerPage);
}

int SheetPlayerCount(const vb::FlexGrid& grid) {
  int named = 0;
  // Columns past the grid's end are skipped, so a narrow grid counts only the headers it has.
  for (int col = FirstPlayerColumn; col <= HeaderCountLastCol && col < grid.Cols(); ++col)
    if (!grid.TextMatrix(HeaderRow, col).empty()) ++named;
  // When every header from FirstPlayerColumn to HeaderCountLastCol is named, the count becomes all
  // player columns of the grid. Otherwise it is the number of named headers in that range.
  return named == HeaderCountLastCol - FirstPlayerColumn + 1 ? grid.Cols() - FirstPlayerColumn : named;
}

// Read back as the week store reads it: the placeholder and an empty cell give 0 and 0.
std::string SheetWeekResult(const std::string& weekScoreCell) {
  return std::to_string(WeekScoreTeams(weekScoreCell)) + " | " + std::to_string(WeekScorePoints(weekScoreCell));
}

bool SheetWinnerRow(const vb::FlexGrid& grid, int gameRow, int teamCol) {
  const std::string team = grid.TextMatrix(gameRow, teamCol);
  // An empty team cell is never a winner's row, whatever the winner column holds.
  return !team.empty() && CorrectPick(team, grid.TextMatrix(gameRow, WinnerColumn));
}

bool SheetHasWinner(const vb::FlexGrid& grid) {
  // The rows are walked by the same rule as TeamRows, so the answer covers exactly the rows a page
  // draws.
  for (int row = FirstGameRow; row <= LastGameRow; ++row) {
    if (row > FirstGameRow && grid.TextMatrix(row, VisitorColumn).empty()) break;
    if (SheetWinnerRow(grid, row, VisitorColumn) || SheetWinnerRow(grid, row, HomeColumn)) return true;
  }
  return false;
}

float DrawSheetContent(vb::DrawingSurface& s, const SheetWeek& week, const SheetPage& page, SheetMedium medium) {
  // Each call builds its own SheetDrawing, so nothing is kept from one page to the next.
  return SheetDrawing(s, week, page, medium).Draw();
}

}  // namespace vd
