#pragma once
// The printed grid drawn on the printer page after page: each page's title and week line, its grey bars, an upper
// and a lower block of seven columns with the game numbers and the rules, and the footer.

#include <functional>
#include <string>
#include <unordered_map>

#include "output/print/print_layout.h"
#include "output/print/print_padding.h"

namespace vb {
class FlexGrid;
class PrinterObject;
}  // namespace vb

namespace vd {

// What the printout reads of the week.
struct PrintedWeek {
  const vb::FlexGrid& Grid;
  std::string WeekText;  // the week list's text, with its leading blank
  std::string Season;
  int NamedColumns = 0;  // 3 + the week's players
};

class GridPrintPages {
public:
  GridPrintPages(vb::PrinterObject& printer, const PrintedWeek& week, PrintLayout layout);

  // Run before each block that the layout lets Esc stop; false stops the printout there.
  std::function<bool()> BeforeBlock;
  // Told of each column printed, with the number printed so far.
  std::function<void(int printed)> ColumnPrinted;

  // Draws every page; false when BeforeBlock stopped it, the page drawn so far left without its footer.
  bool Draw();

private:
  bool Tested(int block) const;
  bool Finished(int nextColumn) const;
  bool Compact() const;
  void PageHeader();
  void Bars(int headerTop, int tieBreakerTop);
  // The block of seven columns from `firstColumn` at y0; false when stopped before it. blockEnd_ is its bottom.
  bool Block(int firstColumn, float y0, int block);
  void Column(int col, int j, float y0);
  void RowExtras(int row, float y);
  void PrintAt(const std::string& text, float x, float y);
  void Footer();
  // In the cells' regular print font; the printer is left in it.
  float RegularWidth(const std::string& text);

  vb::PrinterObject& printer_;
  const PrintedWeek& week_;
  PrintLayout layout_;
  bool hasLastGame_;
  int pageTotal_;
  int page_ = 1;
  int printed_ = 0;
  float width_ = 0;
  float blockEnd_ = 0;
  // The cells' widths in the regular print font, each text measured once: the picks repeat across the players.
  std::unordered_map<std::string, float> regularWidths_;
  PrintPadding padding_;
};

}  // namespace vd
