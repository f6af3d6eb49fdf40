#pragma once
// The grid-style workbook: a copy of the week grid with each player in a column, the score rows on top, the
// hidden year-to-date base row and the footer.

#include "output/workbook/workbook_style.h"

namespace vd {

class GridStyleSheet : public WorkbookStyle {
public:
  std::string QuestionTail() const override;
  std::string TitleLead() const override;
  void SetUpStep(WorkbookJob& job, int step) override;
  int BarCells(int cols, int rows) const override { return (cols - 1) * rows; }
  void LayoutColumn(WorkbookJob& job, int col) override;
  bool Finish(WorkbookJob& job) override;
  std::string Macro(const WorkbookJob& job) const override;

private:
  void Formats(WorkbookJob& job);
  void WinnerCells(WorkbookJob& job);
  int L_ = 0;
};

}  // namespace vd
