/*
 * Reports whether an in-grid editor is showing and hides them all, judging by each control's
 * Visible flag alone.
 */
#include "grid/editors_shown.h"

#include <initializer_list>

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/window_roles.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"

namespace vd {

// Looks at the same editors as EndGridEdit's commit step; of the score boxes, only TxtScore(0) is
// checked.
bool EditorOpen(const WeekGridRole& w) {
  return w.TxtName.Visible() || w.TxtPts.Visible() || w.LstScore.Visible() || w.TxtScore(0).Visible() ||
         w.TxtBreaker.Visible();
}

void HideEditors(WindowRoles<WeekGridRole, TotalsListRole, MailboxRole> w, bool withSortButton) {
  // The combo boxes and scratch lists are hidden along with the editors.
  for (vb::Control* c : std::initializer_list<vb::Control*>{&w.CmbTeam, &w.CmbTieB, &w.LstPic, &w.LstScore,
                                                            &w.TxtPts, &w.TxtName, &w.TxtBreaker})
    c->SetVisible(false);
  // Every member of the score-box array is hidden, not just the first.
  for (vb::TextBox* box : w.TxtScore.Members()) box->SetVisible(false);
  // Exists guards the index, so an array without member 3 is left alone.
  if (withSortButton && w.CmdList.Exists(3)) w.CmdList(3).SetVisible(false);
}

}  // namespace vd
