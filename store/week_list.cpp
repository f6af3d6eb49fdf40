/*
 * Both functions set the WeekChangeGuard flag word before they touch the list. SelectWeekQuietly
 * clears it after selecting, which also ends the guard RebuildWeekList set.
 */
#include "store/week_list.h"

#include "app/window/mailbox_words.h"
#include "platform/forms/combo_box.h"
#include "store/season_schema.h"

namespace vd {

void RebuildWeekList(WindowRoles<WeekStateRole, MailboxRole> w, int weeks) {
  vb::ComboBox& list = w.CmbWeek;
  // The index is taken before Clear empties the list: index 12 with 10 weeks falls back to 0.
  const int selected = list.ListIndex();
  SetFlagWord(w, WeekChangeGuard);
  list.Clear();
  for (int week = 1; week <= weeks; ++week) list.AddItem(WeekListText(week));
  SelectWeekQuietly(w, selected >= 0 && selected < list.ListCount() ? selected : 0);
}

void SelectWeekQuietly(WindowRoles<WeekStateRole, MailboxRole> w, int index) {
  SetFlagWord(w, WeekChangeGuard);
  w.CmbWeek.SetListIndex(index);
  SetFlagWord(w, "");
}

}  // namespace vd
