#pragma once
// A shown main window over a real season file whose WeekTotals rows and saved weeks a test writes directly, and
// readers of the totals list it fills.

#include <optional>
#include <string>
#include <vector>

#include "tests/store/support/season_test_support.h"
#include "totals/totals_list.h"

namespace vd::test {

// n blanks, and a list cell that was never set: the texts the list's rows are compared with.
inline std::string B(int n) { return std::string(n, ' '); }
inline const std::optional<std::string> Unset;

// A list row as the report writer sees it: each cell a text or unset.
using ListRow = std::vector<std::optional<std::string>>;
// Every row of the totals list so.
std::vector<ListRow> ListRows(const vb::ComboBox& list);
// The player items of the Week By Week submenu, from index 2 on.
void SetWeekByWeekItems(FrmVandreth& w, const std::vector<std::string>& players);

class TotalsTest : public SeasonTest {
protected:
  void MakeWeeks(int weeks, int shownWeek = 1);
  // Shows another week of the list the way a week store would have left it, without a week switch.
  void SelectWeek(int index);
  void AddPlayer(const std::string& player, const std::string& current = "On");
  void SetResult(const std::string& player, int week, int points, int teams, float distance = 1000);
  void SetYtd(const std::string& player, int points, int teams, int weeks);
  // Marks the week saved with these players as its fields.
  void SaveWeek(int week, const std::vector<std::string>& players);
  void SetPlayerItems(const std::vector<std::string>& players);
  TotalsListKindValue Fill(const std::string& caption);
  std::vector<ListRow> Rows() const;
  // "B" blank, "H" header, "P" player, "M" report row, "?" anything else: the list's shape at a glance.
  std::string Pattern() const;
  std::vector<std::string> Column(int col) const;
  std::string Caption() const { return w.LblPlayer(1).Caption(); }
  // A program that stays running in the view's report slot, ended when the test ends.
  void OpenReport(int slot);
  void TearDown() override;
  TotalsList& Totals() { return totals_; }

private:
  TotalsList totals_{w};
  std::vector<int> reportSlots_;
};

}  // namespace vd::test
