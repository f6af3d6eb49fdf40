#include "app/window/mailbox_words.h"

#include "app/window/main_window.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

std::string RequestWord(const FrmVandreth& w) { return w.Label1(0).Caption(); }
void SetRequestWord(FrmVandreth& w, std::string_view word) { w.Label1(0).SetCaption(std::string(word)); }
bool RequestWordIs(const FrmVandreth& w, std::string_view word) { return vb::SameText(RequestWord(w), word); }
std::string FlagWord(const FrmVandreth& w) { return w.Label1(1).Caption(); }
void SetFlagWord(FrmVandreth& w, std::string_view word) { w.Label1(1).SetCaption(std::string(word)); }
bool FlagWordIs(const FrmVandreth& w, std::string_view word) { return vb::SameText(FlagWord(w), word); }

std::string WeekTotalsCaption(const std::string& weekText) { return vb::Trim(weekText) + " Totals"; }

void ShowWeekPlayerCount(FrmVandreth& w, int players) {
  if (vb::SameText(vb::Left(w.PlayerCountLabel(), 6), "YTD  |")) return;
  w.SetPlayerCountLabel(vb::Trim(w.CmbWeek.Text()) + "  |  Players: " + std::to_string(players));
}

void ShowWeekTotalsUnlessYtd(FrmVandreth& w) {
  if (!vb::SameText(w.TotalsListKind(), YearToDateCaption)) w.SetTotalsListKind(WeekTotalsCaption(w.CmbWeek.Text()));
}

}  // namespace vd
