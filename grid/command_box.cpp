/*
 * Decides what text written into TxtBreaker means. Empty or numeric text is a guess being typed
 * and is remembered in TypedGuess. A recognised code is dispatched to a search, a menu click or a
 * totals refill, and the box is emptied afterwards.
 */
#include "grid/command_box.h"

#include "app/window/mailbox_role.h"
#include "app/window/mailbox_words.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_fill.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/blank_pick_search.h"
#include "grid/editor_commits.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"
#include "platform/text/numbers.h"
#include "platform/text/search.h"

namespace vd {

namespace {

// Search For Picks of the Players menu.
constexpr int SearchForPicksItem = 8;

enum class Code { None, BlankSearch, ZeroSearch, EitherSearch, SearchForPicks, RecomputeTotals };

// Compares the text with SameText against each known code; any other text gives None.
Code CodeOf(const std::string& text) {
  if (vb::SameText(text, BlankPicksCode)) return Code::BlankSearch;
  if (vb::SameText(text, ZeroPointPicksCode)) return Code::ZeroSearch;
  if (vb::SameText(text, BlankOrZeroPicksCode)) return Code::EitherSearch;
  if (vb::SameText(text, SearchForPicksCode)) return Code::SearchForPicks;
  if (vb::SameText(text, RecomputeTotalsCode)) return Code::RecomputeTotals;
  return Code::None;
}

// FindBlankPick reads SearchTarget, so it must be set before the call.
void Search(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w,
            std::string_view target) {
  w.SearchTarget = std::string(target);
  FindBlankPick(w);
}

void Run(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    Code code) {
  switch (code) {
    case Code::BlankSearch: return Search(w, BlankPicks);
    case Code::ZeroSearch: return Search(w, ZeroPointPicks);
    case Code::EitherSearch: return Search(w, BlankOrZeroPicks);
    // Raises the Players menu item's click, so the command goes through the menu's own handler.
    case Code::SearchForPicks: return w.MnuAPlayers(SearchForPicksItem).RaiseClick();
    case Code::RecomputeTotals: return RefillTotalsForShownWeek(w);
    case Code::None: return;
  }
}

}  // namespace

void RunCommandBox(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w) {
  vb::TextBox& box = w.TxtBreaker;
  const std::string text = box.Text();
  // Returning here keeps the typed guess in the box.
  if (text.empty() || vb::IsNumeric(text)) {
    w.TypedGuess = text;
    return;
  }
  const Code code = CodeOf(text);
  // The visible box now holds the code, not the guess, so the remembered TypedGuess is put back
  // before the commit reads it.
  if (code != Code::None && box.Visible()) {
    box.SetText(w.TypedGuess);
    RunGuessCommit(w);
  }
  Run(w, code);
  // Unknown text is emptied too, after Run has done nothing with it.
  box.SetText("");
}

}  // namespace vd
