/*
 * Keeps the two mailbox words in the captions of the hidden labels Label1(0) and Label1(1),
 * compares them ignoring case, and builds the totals list's week caption and the players' count
 * line from the week list's text.
 */
#include "app/window/mailbox_words.h"

#include "app/window/mailbox_role.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

std::string RequestWord(const MailboxRole& w) { return w.Label1(0).Caption(); }
void SetRequestWord(MailboxRole& w, std::string_view word) { w.Label1(0).SetCaption(std::string(word)); }
bool RequestWordIs(const MailboxRole& w, std::string_view word) { return vb::SameText(RequestWord(w), word); }
std::string FlagWord(const MailboxRole& w) { return w.Label1(1).Caption(); }
void SetFlagWord(MailboxRole& w, std::string_view word) { w.Label1(1).SetCaption(std::string(word)); }
bool FlagWordIs(const MailboxRole& w, std::string_view word) { return vb::SameText(FlagWord(w), word); }

std::string WeekTotalsCaption(const std::string& weekText) { return vb::Trim(weekText) + " Totals"; }

void ShowWeekPlayerCount(WindowRoles<WeekStateRole, TotalsListRole> w, int players) {
  // A count line beginning "YTD  |" is left alone, so a week's count never replaces it; otherwise
  // " Week 3 " with 12 players gives "Week 3  |  Players: 12".
  if (vb::SameText(vb::Left(w.PlayerCountLabel(), 6), "YTD  |")) return;
  w.SetPlayerCountLabel(vb::Trim(w.CmbWeek.Text()) + "  |  Players: " + std::to_string(players));
}

void ShowWeekTotalsUnlessYtd(WindowRoles<WeekStateRole, TotalsListRole> w) {
  // Any other kind, Week By Week included, is replaced by the week's caption.
  if (!vb::SameText(w.TotalsListKind(), YearToDateCaption)) w.SetTotalsListKind(WeekTotalsCaption(w.CmbWeek.Text()));
}

}  // namespace vd
