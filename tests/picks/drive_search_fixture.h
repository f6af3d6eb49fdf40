#pragma once
// The drive search as the user starts it: Players > Search For Picks, the question confirmed.

#include "app/window/main_window.h"
#include "tests/support/scripted_host.h"

namespace vd::test {

// The search `levels` deep; when `pressEscAt` is above 0, Esc comes at the search's own pause of that number
// (counted from 1).
void SearchFromPlayersMenu(FrmVandreth& w, vb::test::ScriptedHost& host, int levels, int pressEscAt = 0);

}  // namespace vd::test
