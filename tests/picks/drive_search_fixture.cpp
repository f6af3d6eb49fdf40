/*
 * Starts the drive search through the Players menu, with the depth option set and the confirming
 * message box answered OK, and can press Esc at a given pause of the search.
 */
#include "tests/picks/drive_search_fixture.h"

#include <gtest/gtest.h>

#include "app/window/menu_design.h"
#include "app/window/options_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"

namespace vd::test {

void SearchFromPlayersMenu(FrmVandreth& w, vb::test::ScriptedHost& host, int levels, int pressEscAt) {
  w.options().OptFolders(levels).SetValue(true);
  host.ExpectMsgBox("Vandreth will search the first", vb::vbOK, "Vandreth");
  // With P pauses passed when the menu is chosen, the hook runs at pause P+1, the search's first,
  // and schedules Esc pressEscAt - 1 pauses later; a pressEscAt of 3 gives pause P+3.
  if (pressEscAt > 0)
    host.Clock().AtPause(host.Clock().Pauses() + 1, [&w, &host, pressEscAt] {
      host.Clock().KeyAtPause(host.Clock().Pauses() + pressEscAt - 1, w, vb::vbKeyEscape);
    });
  ASSERT_TRUE(vb::UserChoose(w.MnuAPlayers(SearchForPicksItem)));
}

}  // namespace vd::test
