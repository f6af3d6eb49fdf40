#include "grid/tie_breaker_standings.h"

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/mailbox_words.h"
#include "app/window/grid_self_move.h"
#include "app/window/product_title.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/cell_actions.h"
#include "grid/week/cell_text.h"
#include "grid/week/week_grid_layout.h"
#include "platform/dao/dao.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/list_box.h"
#include "platform/forms/services.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"
#include "store/changed_record.h"
#include "store/player_rows.h"
#include "store/season_schema.h"
#include "store/season_transaction.h"
#include "store/store_messages.h"

namespace vd {

namespace {

using namespace vb::dao;

// Nine digits always fit an int: a guess is three digits as typed, a few more when stepped by the arrows.
constexpr std::size_t LongestGuess = 9;

// A guess cell's number; none for an empty cell, and none for a text that is not a whole number.
std::optional<int> GuessIn(const std::string& cell) {
  const std::string guess = vb::Trim(cell);
  if (!DigitsOnly(guess) || guess.size() > LongestGuess) return std::nullopt;
  return std::stoi(guess);
}

// What the search pass finds: an exact guess, or the smallest distance and whether a guess under the total lies there.
struct Closest {
  int Total = 0;
  bool Exact = false;
  int Distance = INT_MAX;
  bool Under = false;

  // ClosestGuess: the exact guesses; else those at the smallest distance under the total, else over it.
  bool Marks(int guess) const {
    if (Exact) return guess == Total;
    return guess == (Under ? Total - Distance : Total + Distance);
  }
};

Closest SearchPass(const vb::FlexGrid& g, int total) {
  Closest c{total};
  const int row = g.Rows() - 1;
  for (int col = FirstPlayerColumn; col < g.Cols(); ++col) {
    const std::optional<int> guess = GuessIn(g.TextMatrix(row, col));
    if (!guess) continue;
    if (*guess == total) {
      c.Exact = true;
      return c;
    }
    const int d = std::abs(*guess - total);
    if (d < c.Distance) {
      c.Distance = d;
      c.Under = *guess < total;
    } else if (d == c.Distance && *guess < total) {
      c.Under = true;
    }
  }
  return c;
}

// TieBreakerDistance: |guess - total|, half a point more for a guess over the total (it ranks behind one under it at
// the same distance); NoTieBreaker without a guess.
float TieBreakerDistance(std::optional<int> guess, int total) {
  if (!guess) return NoTieBreaker;
  const float d = static_cast<float>(std::abs(*guess - total));
  return *guess > total ? d + 0.5F : d;
}

// The shown week's distances, written into WeekTotals row by row; only while the main window is shown. One
// transaction takes them to the disk together, keeping those written before a failure.
class DistanceStore {
public:
  // Through the shown week's rows the caller has open, else through rows of its own.
  DistanceStore(WindowRoles<WeekStateRole, WindowRole> w, WeekTotalsRows* shownWeek)
      : week_(WeekOfListText(w.CmbWeek.Text())) {
    if (!w.Visible() || !w.SeasonDb || week_ < 1) return;
    batch_.emplace(*w.SeasonDb);
    totals_ = shownWeek ? shownWeek : &own_.emplace(*w.SeasonDb, week_);
  }

  // A column without a name, or a name without a row (not saved yet), is not stored.
  void Store(const std::string& player, float distance) {
    if (!totals_ || player.empty()) return;
    if (!totals_->players.Find(player)) return;
    ChangedRecord row(totals_->rows);  // a reload re-rates the same guesses
    row.Set(TieBreakerColumn(week_), distance);
    row.Update();
  }

  void Commit() {
    if (batch_) batch_->Commit();
    batch_.reset();
  }

private:
  int week_;
  std::optional<SeasonTransaction> batch_;
  std::optional<WeekTotalsRows> own_;  // when the caller has none open
  WeekTotalsRows* totals_ = nullptr;
};

// Colours are set on the current cell only.
void SetGuessColor(vb::FlexGrid& g, int col, int color) {
  g.SetRow(g.Rows() - 1);
  g.SetCol(col);
  g.SetCellForeColor(color);
}

void MarkAndStore(WeekGridRole& w, const Closest& closest, DistanceStore& store) {
  vb::FlexGrid& g = w.FlexGrid;
  const int row = g.Rows() - 1;
  for (int col = FirstPlayerColumn; col < g.Cols(); ++col) {
    const std::optional<int> guess = GuessIn(g.TextMatrix(row, col));
    SetGuessColor(g, col, guess && closest.Marks(*guess) ? CorrectPickColor : DefaultForeColor);
    store.Store(g.TextMatrix(HeaderRow, col), TieBreakerDistance(guess, closest.Total));
  }
}

// Without a result every guess is black and no player has a distance; nothing at all while the window is hidden.
void ClearStandings(WindowRoles<WeekGridRole, WindowRole> w, DistanceStore& store) {
  if (!w.Visible()) return;
  vb::FlexGrid& g = w.FlexGrid;
  for (int col = FirstPlayerColumn; col < g.Cols(); ++col) {
    SetGuessColor(g, col, DefaultForeColor);
    store.Store(g.TextMatrix(HeaderRow, col), NoTieBreaker);
  }
}

void RateAndStore(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w, WeekTotalsRows* shownWeek) {
  vb::FlexGrid& g = w.FlexGrid;
  DistanceStore store(w, shownWeek);
  try {
    const std::optional<int> total = TieBreakerTotal(g.TextMatrix(g.Rows() - 1, WinnerColumn));
    if (total) MarkAndStore(w, SearchPass(g, *total), store);
    else ClearStandings(w, store);
  } catch (const vb::VbError&) {
    store.Commit();
    throw;
  }
  store.Commit();
}

void Finish(WindowRoles<WeekGridRole, MailboxRole> w, GridCell was) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetFocusRect(vb::flex::FocusRect::Heavy);
  if (!w.HoldRedraw() && !w.LstScore.Visible()) g.SetRedraw(true);
  SetRequestWord(w, "");
  SetFlagWord(w, "");
  MoveCursorTo(w, was);
}

void Rerate(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w, WeekTotalsRows* shownWeek) {
  vb::FlexGrid& g = w.FlexGrid;
  const GridCell was = CurrentCell(w);
  g.SetRedraw(false);
  g.SetFocusRect(vb::flex::FocusRect::None);
  std::optional<int> failure;
  {
    const GridSelfMoveScope quiet(w);  // the cursor crosses the tie-breaker row; the cell handlers stand aside
    try {
      RateAndStore(w, shownWeek);
    } catch (const vb::VbError& e) {
      failure = e.Number;
    }
    Finish(w, was);
  }
  if (failure)
    vb::MsgBox(WithErrorNumber("Vandreth has encountered an error.", *failure), vb::vbExclamation, ProductTitle);
}

}  // namespace

void UpdateTieBreakerStandings(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w) {
  Rerate(w, nullptr);
}

void UpdateTieBreakerStandings(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w,
                               WeekTotalsRows& shownWeek) {
  Rerate(w, &shownWeek);
}

}  // namespace vd
