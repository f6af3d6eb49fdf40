#pragma once
// A shown, wired main window over a real season whose week 1 holds games, results and players with picks, printed
// into a PDF file; readers of the printed pages.

#include <string>
#include <vector>

#include "output/print/print_layout.h"
#include "platform/printer/print_job.h"
#include "tests/store/support/season_test_support.h"

namespace vd::test {

class GridPrintoutTest : public SeasonTest {
protected:
  void SetUp() override;

  // Games 1 to `games` with two teams each, the last one as the tie-breaker game.
  void LayGames(int games);
  // Player 1 to Player n: each a field of the week's table and a named grid column with a pick for every game.
  void AddPlayers(int players);
  // A pick cell and its colour, as the scoring leaves them (right picks in CorrectPickColor).
  void SetPick(int col, int game, const std::string& team, int points, bool right = false);
  void SetCell(int row, int col, const std::string& text);
  void SetCellColor(int row, int col, vb::Color color);
  // The grid column of player n (from 1).
  static int PlayerColumn(int n) { return FirstPlayerColumn + n - 1; }

  void Print(PrintLayout layout) { w.MnuPrint_Click(layout); }
  const std::vector<vb::PrintJob>& Printed() { return host.Printing().Printed(); }
  // The one job printed, or a failure.
  const vb::PrintJob& Job();
  const vb::PrintedPage& Page(int n) { return Job().Pages.at(n - 1); }

  // The page's texts in the order drawn.
  static std::vector<const vb::DrawOp*> Texts(const vb::PrintedPage& page);
  // The first text that is `text` (or starts with it), null when none is.
  static const vb::DrawOp* FindText(const vb::PrintedPage& page, const std::string& text, bool prefix = false);
  static std::vector<const vb::DrawOp*> FindTexts(const vb::PrintedPage& page, const std::string& text);
  // The text printed from (x, y), null when none is.
  static const vb::DrawOp* TextAt(const vb::PrintedPage& page, float x, float y);
  // The tops of the grey bars, as drawn.
  static std::vector<float> BarTops(const vb::PrintedPage& page);
  // The week line: the week, the players and the page.
  static std::string WeekLine(const vb::PrintedPage& page);
  // The middle of a text: where a centred text was centred.
  float Centre(const vb::DrawOp& text);
  // What a long command leaves behind, whatever its end: the window usable, no strip, no request, the pointer back.
  void ExpectLongCommandEnded();

  std::string pdf;
};

}  // namespace vd::test
