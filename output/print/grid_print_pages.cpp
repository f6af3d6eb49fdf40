/*
 * Prints the week's grid page by page, with up to two blocks of columns on each page. Draw repeats
 * a cycle of page header, bars, upper block, lower block, footer and new page, moving the column
 * by ColumnsPerBlock after each block until Finished says to stop; the screen layout stops after
 * one block. Block draws its rules, asks BeforeBlock when Tested allows, and prints each column's
 * rows through CellToPrint. Column keeps blockEnd_ at the bottom of the last row, and the lower
 * block, the vertical rules and the footer all take their place from it. RegularWidth caches
 * measured widths for the padding of picks and winners.
 */
#include "output/print/grid_print_pages.h"

#include <vector>

#include "app/window/display_font.h"
#include "app/window/footer_text.h"
#include "grid/week/week_grid_layout.h"
#include "output/print/grid_print_cells.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/printer/printer.h"

namespace vd {

namespace {

constexpr const char* PrintTitle = "VANDRETH";
constexpr const char* CellFontName = "Times New Roman";
constexpr double TitleSize = 28;
constexpr double CompactTitleSize = 12;
constexpr double CellFontSize = 9;
constexpr double FooterFontSize = 6;

// The bars stand where rows of a 9-point line of 204 twips and 50 between them fall; the rows advance by exactly
// that on every printer, so they stay on their bars.
constexpr float PrintLine = 204;
// With all 21 rows, the last row ends 20 × 254 + 204 = 5284 twips below the first row's top.
constexpr float RowAdvance = PrintLine + 50;

constexpr float TitleOffset = 400;
constexpr float SeasonLeft = 950;
constexpr float HeaderTop = 400;
constexpr float CompactHeaderTop = 75;
constexpr float RightMargin = 250;
constexpr float BlockTop = 540;
constexpr float CompactBlockTop = 200;
constexpr float TopRuleDrop = 80;
constexpr float FirstRowDrop = 100;
constexpr float FirstColumnLeft = 950;
constexpr float ColumnWidth = 2000;
constexpr float RuleLeft = 900;
constexpr float BarWidth = 14000;
constexpr float HeaderBarHeight = 710;
constexpr float TieBreakerBarHeight = 260;
constexpr float GameNumberLeft = 700;
constexpr float TwoDigitGameNumberLeft = 600;
constexpr float FooterDrop = 100;
constexpr int RuleDots = 4;

// The rows a column prints: all 21, or 20 when the week has no 17th game.
std::vector<int> PrintedRows(bool hasLastGame) {
  std::vector<int> rows;
  // LastGameRow is the only row that can be skipped; every other row from the header through the
  // tie breaker is always printed.
  for (int r = HeaderRow; r <= TieBreakerRow; ++r)
    if (r != LastGameRow || hasLastGame) rows.push_back(r);
  return rows;
}

void SetPrintFont(vb::PrinterObject& printer, const std::string& name, double size, bool bold) {
  vb::FontSpec font;
  font.Name = name;
  font.Size = size;
  font.Bold = bold;
  printer.SetFont(font);
}

}  // namespace

// hasLastGame_ is true when the last game row has a visitor. The padding measures its texts
// through RegularWidth and the width cache.
GridPrintPages::GridPrintPages(vb::PrinterObject& printer, const PrintedWeek& week, PrintLayout layout)
    : printer_(printer),
      week_(week),
      layout_(layout),
      hasLastGame_(!week.Grid.TextMatrix(LastGameRow, VisitorColumn).empty()),
      pageTotal_(PageTotal(layout, week.NamedColumns)),
      padding_([this](const std::string& text) { return RegularWidth(text); }) {}

float GridPrintPages::RegularWidth(const std::string& text) {
  // try_emplace adds a placeholder only for a text not seen before, so each text reaches the
  // printer's TextWidth once; the font is made regular first because the cached widths are regular
  // widths.
  auto [at, added] = regularWidths_.try_emplace(text, 0.0f);
  if (added) {
    printer_.SetFontBold(false);
    at->second = printer_.TextWidth(text);
  }
  return at->second;
}

bool GridPrintPages::Draw() {
  // The first printed column depends on the layout and on whether the visitor column is hidden
  // (width 0).
  int col = FirstPrintedColumn(layout_, week_.Grid.ColWidth(VisitorColumn) == 0);
  // block counts blocks across all pages, so Tested can tell the printout's first block from later
  // ones.
  int block = 0;
  for (;;) {
    PageHeader();
    // Bar positions are computed again on each page because Compact depends on whether this is
    // page 1.
    const BarTops bars = BarPositions(hasLastGame_, Compact());
    Bars(bars.UpperHeader, bars.UpperTieBreaker);
    if (!Block(col, Compact() ? CompactBlockTop : BlockTop, block++)) return false;
    col += ColumnsPerBlock;
    if (Finished(col)) break;
    Bars(bars.LowerHeader, bars.LowerTieBreaker);
    // The lower block starts one print line below the upper block's bottom, as left in blockEnd_.
    if (!Block(col, blockEnd_ + PrintLine, block++)) return false;
    col += ColumnsPerBlock;
    if (Finished(col)) break;
    // A page that ends on a break skips this footer; the footer after the loop then prints it once
    // on the last page.
    Footer();
    printer_.NewPage();
    ++page_;
  }
  Footer();
  return true;
}

// Esc is tested before every block of the players only, before every block but the first of the whole grid, and
// never for the screen's columns.
bool GridPrintPages::Tested(int block) const {
  if (layout_ == PlayersOnly) return true;
  return layout_ == GamesAndPlayers && block > 0;
}

bool GridPrintPages::Finished(int nextColumn) const {
  // With 7 columns to a block, 12 named columns and a start at column 0, the upper block prints
  // 0–6, 7 < 12 lets the lower block print 7–13, and 14 ≥ 12 ends the printout.
  return layout_ == ScreenColumns || nextColumn >= week_.NamedColumns;
}

bool GridPrintPages::Compact() const { return CompactTitle(layout_, week_.NamedColumns, hasLastGame_, page_ == 1); }

void GridPrintPages::PageHeader() {
  // The orientation is set before width_ is read, so every page measures its width in landscape.
  printer_.SetOrientation(vb::vbPRORLandscape);
  width_ = printer_.ScaleWidth();
  const bool compact = Compact();
  vb::FontSpec title;
  title.Name = DisplayFontFamily;
  title.Size = compact ? CompactTitleSize : TitleSize;
  title.Bold = true;
  title.Italic = true;
  printer_.SetFont(title);
  printer_.SetForeColor(PrintTitleColor);
  // The title is centred on a point TitleOffset to the right of the page's middle.
  PrintAt(PrintTitle, width_ / 2 + TitleOffset - printer_.TextWidth(PrintTitle) / 2, 0);

  SetPrintFont(printer_, CellFontName, CellFontSize, true);
  printer_.SetForeColor(vb::vbWindowText);
  const float top = compact ? CompactHeaderTop : HeaderTop;
  PrintAt(week_.Season, SeasonLeft, top);
  const std::string line = week_.WeekText + "  |  Players: " +
                           std::to_string(week_.NamedColumns - FirstPlayerColumn) + "  |  Page " +
                           std::to_string(page_) + " / " + std::to_string(pageTotal_);
  // The line is right-aligned: it ends RightMargin short of the page's width.
  PrintAt(line, width_ - RightMargin - printer_.TextWidth(line), top);
  printer_.SetFontBold(false);
  // Transparent text leaves the grey bars behind it visible.
  printer_.SetFontTransparent(true);
}

void GridPrintPages::Bars(int headerTop, int tieBreakerTop) {
  const auto bar = [this](int top, float height) {
    // Each bar is drawn as a filled box in the header's back colour.
    printer_.Line(RuleLeft, static_cast<float>(top), RuleLeft + BarWidth, static_cast<float>(top) + height,
                  HeaderBackColor, true, true);
  };
  bar(headerTop, HeaderBarHeight);
  bar(tieBreakerTop, TieBreakerBarHeight);
}

bool GridPrintPages::Block(int firstColumn, float y0, int block) {
  printer_.SetDrawWidth(RuleDots);
  // The top rule is drawn before BeforeBlock is asked, so a block that is stopped still leaves its
  // rule on the page.
  printer_.Line(RuleLeft, y0 + TopRuleDrop, width_ - RightMargin, y0 + TopRuleDrop, vb::vbWindowText);
  // Without a BeforeBlock handler, blocks are never stopped.
  if (Tested(block) && BeforeBlock && !BeforeBlock()) return false;
  for (int j = 0; j < ColumnsPerBlock; ++j) Column(firstColumn + j, j, y0);
  // ColumnsPerBlock + 1 vertical rules mark both edges of every column; 7 columns need 8 rules.
  for (int k = 0; k <= ColumnsPerBlock; ++k) {
    const float x = RuleLeft + ColumnWidth * static_cast<float>(k);
    printer_.Line(x, y0 + TopRuleDrop, x, blockEnd_, PrintBlack);
  }
  return true;
}

void GridPrintPages::Column(int col, int j, float y0) {
  // Column j starts 50 twips right of its rule. For example, j = 2 gives 950 + 2 × 2000 = 4950.
  const float left = FirstColumnLeft + ColumnWidth * static_cast<float>(j);
  SetPrintFont(printer_, CellFontName, CellFontSize, false);
  float y = y0 + FirstRowDrop;
  for (int row : PrintedRows(hasLastGame_)) {
    const PrintedCell cell = CellToPrint(week_.Grid, week_.WeekText, row, col, left, padding_);
    printer_.SetFontBold(cell.Bold);
    printer_.SetForeColor(cell.Color);
    // The width is measured after the cell's bold is set, so centred text uses the width of the
    // font it is printed in.
    PrintAt(cell.Text, cell.Centre ? *cell.Centre - printer_.TextWidth(cell.Text) / 2 : cell.Left, y);
    // Only the block's first column adds the game numbers and row rules, so each is drawn once per
    // row.
    if (j == 0) RowExtras(row, y);
    blockEnd_ = y + PrintLine;
    y += RowAdvance;
  }
  // printed_ keeps counting across blocks and pages, which gives the progress strip a running
  // total.
  if (ColumnPrinted) ColumnPrinted(++printed_);
}

// Beside the block's first column: the game number in front of a game row, and the rule under every row.
void GridPrintPages::RowExtras(int row, float y) {
  if (IsGameRow(row)) {
    const int game = GameNumber(row);
    printer_.SetFontBold(false);
    printer_.SetForeColor(PrintBlack);
    // One-digit games start at 700 and two-digit games at 600, so the text " 9" and the text " 12"
    // end about level.
    PrintAt(" " + std::to_string(game), game <= 9 ? GameNumberLeft : TwoDigitGameNumberLeft, y);
  }
  printer_.Line(RuleLeft, y + PrintLine, width_ - RightMargin, y + PrintLine, vb::vbWindowText);
}

// A text of blanks only leaves no mark and is not printed.
void GridPrintPages::PrintAt(const std::string& text, float x, float y) {
  // An empty text also returns here.
  if (text.find_first_not_of(' ') == std::string::npos) return;
  printer_.SetCurrentX(x);
  printer_.SetCurrentY(y);
  printer_.Print(text);
}

void GridPrintPages::Footer() {
  SetPrintFont(printer_, CellFontName, FooterFontSize, false);
  printer_.SetForeColor(PrintBlack);
  const std::string footer(FooterText);
  // The footer sits FooterDrop below the bottom of the last block drawn.
  PrintAt(footer, width_ / 2 - printer_.TextWidth(footer) / 3, blockEnd_ + FooterDrop);
}

}  // namespace vd
