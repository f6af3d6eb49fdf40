#pragma once
// The player-sheet-style workbook: two sheet rows per game, the winner's row marked "<>", each player's point
// value in the row of the team he picked, last week's totals, and copies of the team columns between the players.

#include "output/workbook/workbook_style.h"

namespace vd {

class PlayerSheet : public WorkbookStyle {
public:
  std::string QuestionTail() const override;
  std::string TitleLead() const override;
  void SetUpStep(WorkbookJob& job, int step) override;
  int BarCells(int cols, int rows) const override { return (cols - 1) * (rows - 1); }
  void LayoutColumn(WorkbookJob& job, int col) override;
  bool Finish(WorkbookJob& job) override;
  std::string Macro(const WorkbookJob& job) const override;

  // W: the column count after the copies; N: players between two copies.
  int ColumnCount() const { return W_; }
  static int PlayersBetweenCopies(const std::string& setting);

private:
  void Formats(WorkbookJob& job);
  void HeadCells(WorkbookJob& job);
  void TeamColumn(WorkbookJob& job);
  void PlayerColumn(WorkbookJob& job, int col);
  void LastWeekRow(WorkbookJob& job);
  void CopyTeamColumns(WorkbookJob& job);
  void InsertPair(WorkbookJob& job, int q);
  void EndCopy(WorkbookJob& job);
  int P_ = 0, G_ = 0, X_ = 0, W_ = 0;
  bool guessRowFormatted_ = false;
};

}  // namespace vd
