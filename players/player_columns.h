#pragma once
// The grid columns the players' commands choose for a player: the free ones among columns 3 to 14, a column
// appended with the grid column's look, moved into place, and all of it put back when the command fails.

#include <string>
#include <vector>

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/window_roles.h"

namespace vd {

// A FreeColumn at this position or later is never reused: a column is appended instead.
inline constexpr int FirstUnreusedColumn = 15;

// The first FreeColumn among columns 3 to 14, or -1.
int FirstReusableColumn(const WeekGridRole& w);
// The FreeColumns among columns 3 to 14.
int ReusableColumnCount(const WeekGridRole& w);
// The player column whose header is the name, ignoring case, from column 3 on and other than `except`; -1 for none.
int PlayerColumnNamed(const WeekGridRole& w, const std::string& name, int except = -1);
// The column lies wholly inside the grid's window.
bool ColumnWhollyShown(const WeekGridRole& w, int col);
// While a game row is highlighted, the current column's cell in that row takes the highlight and the row becomes
// EditRow.
void CarryRowHighlight(WeekGridRole& w);

// The changes of one command to the grid's columns, kept so they can be put back.
class ColumnChanges {
public:
  // Remembers the header rows of every column and the week's player list as they stand.
  explicit ColumnChanges(WindowRoles<WeekGridRole, MailboxRole> w);
  // A player column appended at the end with the grid column's look; it becomes the current column.
  int Append();
  // The column moved to the position, which becomes the current column.
  int Move(int from, int to);
  // The moves undone last first, the appended columns removed, the header rows and the list as they were.
  void PutBack();

private:
  struct Step {
    int from;
    int to;  // -1: appended
  };
  WindowRoles<WeekGridRole, MailboxRole> w_;
  std::vector<std::vector<std::string>> headers_;
  std::vector<std::string> players_;
  std::vector<Step> steps_;
};

}  // namespace vd
