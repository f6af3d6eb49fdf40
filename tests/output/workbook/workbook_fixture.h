#pragma once
// A shown, wired main window over a real season whose week 1 holds games, winners and players with stored totals,
// made into workbooks through the Tools menu's Spreadsheet items; the files read back cell by cell.

#include <functional>
#include <string>

#include "output/workbook/workbook_commands.h"
#include "tests/output/print/support/grid_printout_fixture.h"
#include "tests/output/workbook/workbook_reading.h"

namespace vd::test {

class WorkbookTest : public GridPrintoutTest {
protected:
  void SetUp() override;

  // Players 1 to n with picks (AddPlayers) and a WeekTotals row each: week teams n, points 10n, year to date
  // teams 3n and points 30n, tie-breaker distance n.
  void AddStoredPlayers(int players);
  void SetStored(const std::string& player, const std::string& field, double value);
  // A decided game: the winner cell as the winner editor writes it.
  void Decide(int game, const std::string& team);
  // The user chooses the style's item and answers the macro question; `then` scripts what follows it.
  void Create(int style, int macroAnswer, const std::function<void()>& then = {});
  std::string Workbook(const std::string& extension) const;
  std::string Folder() const;
  // Week 2 of the season shown; its totals columns exist.
  void ShowSecondWeek();

  std::string work;  // where LibreOffice converts
};

}  // namespace vd::test
