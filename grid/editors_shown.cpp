#include "grid/editors_shown.h"

#include <initializer_list>

#include "app/window/main_window.h"

namespace vd {

bool EditorOpen(const FrmVandreth& w) {
  return w.TxtName.Visible() || w.TxtPts.Visible() || w.LstScore.Visible() || w.TxtScore(0).Visible() ||
         w.TxtBreaker.Visible();
}

void HideEditors(FrmVandreth& w, bool withSortButton) {
  for (vb::Control* c : std::initializer_list<vb::Control*>{&w.CmbTeam, &w.CmbTieB, &w.LstPic, &w.LstScore,
                                                            &w.TxtPts, &w.TxtName, &w.TxtBreaker})
    c->SetVisible(false);
  for (vb::TextBox* box : w.TxtScore.Members()) box->SetVisible(false);
  if (withSortButton && w.CmdList.Exists(3)) w.CmdList(3).SetVisible(false);
}

}  // namespace vd
