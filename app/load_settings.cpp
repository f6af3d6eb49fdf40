// Loading every option at start-up into the live controls.

#include <string>

#include "app/main_window.h"
#include "app/options_window.h"
#include "app/settings.h"
#include "platform/text/search.h"

namespace vd {

// Setting a box's value runs its click handler, which only adjusts the window; nothing is written here.
void FrmVandreth::LoadSettings() {
  MnuScroll.SetChecked(vb::SameText(ValidOrDefault("Loop"), "True"));
  FrmOptions& o = Options();
  o.Load();
  o.OptTie(std::stoi(ValidOrDefault("Tie"))).SetValue(true);
  o.OptFolders(std::stoi(ValidOrDefault("Level"))).SetValue(true);
  for (int i = 0; i < static_cast<int>(OptionBoxKeys.size()); ++i)
    o.ChkOpt(i).SetValue(std::stoi(ValidOrDefault(OptionBoxKeys[i])));
  o.TxtOpt.SetText("9");
  o.TxtOpt.SetText(ValidOrDefault("ATCN"));
  o.LblOptNum.SetCaption(ValidOrDefault("PositionNo"));
  o.LblOpt(3).SetCaption(PlayerOrderCaption(std::stoi(o.LblOptNum.Caption())));
  if (o.ChkOpt(4).Value() == 0) {
    o.ChkOpt(5).SetEnabled(false);
    o.ChkOpt(6).SetEnabled(false);
  }
}

}  // namespace vd
