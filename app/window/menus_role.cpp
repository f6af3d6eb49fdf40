/*
 * Binds each reference in the menus role to the same-named member of the main window's parts. The
 * role holds no menus of its own, and it must not be used after the parts are gone.
 */
#include "app/window/menus_role.h"

#include "app/window/main_window_parts.h"

namespace vd {

// Each entry is a plain reference binding, and C++ initialises the members in their declaration
// order whatever the list says. A reference member left out of this list is rejected by the
// compiler, so a menu added to the role must be bound here as well.
MenusRole::MenusRole(MainWindowParts& parts)
    : MnuFileTitle(parts.MnuFileTitle),
      MnuFile(parts.MnuFile),
      MnuPrint(parts.MnuPrint),
      MnuPrtFile(parts.MnuPrtFile),
      MnuAllPlayers(parts.MnuAllPlayers),
      MnuAPlayers(parts.MnuAPlayers),
      MnuPlayerAdd(parts.MnuPlayerAdd),
      MnuPlayerRem(parts.MnuPlayerRem),
      MnuPlayerPos(parts.MnuPlayerPos),
      MnuReports(parts.MnuReports),
      MnuReport(parts.MnuReport),
      MnuReWeek(parts.MnuReWeek),
      MnuReStats(parts.MnuReStats),
      MnuTools(parts.MnuTools),
      MnuTool(parts.MnuTool),
      MnuStats(parts.MnuStats),
      MnuListStats(parts.MnuListStats),
      MnuViewer(parts.MnuViewer),
      MnuSpread(parts.MnuSpread),
      MnuSStyle(parts.MnuSStyle),
      MnuHelp(parts.MnuHelp),
      MnuAbout(parts.MnuAbout),
      MnuPopPlayer(parts.MnuPopPlayer),
      MnuPlayer(parts.MnuPlayer),
      MnuOrder(parts.MnuOrder),
      MnuPopScroll(parts.MnuPopScroll),
      MnuScroll(parts.MnuScroll),
      MnuPopPrint(parts.MnuPopPrint),
      MnuPrintB(parts.MnuPrintB),
      MnuPopNA(parts.MnuPopNA),
      MnuNA(parts.MnuNA),
      MnuPopList(parts.MnuPopList),
      MnuList(parts.MnuList),
      MnuListP(parts.MnuListP),
      MnuReMake(parts.MnuReMake),
      MnuPopInfo(parts.MnuPopInfo),
      MnuClear(parts.MnuClear),
      MnuPopGames(parts.MnuPopGames),
      MnuGames(parts.MnuGames),
      MnuPopPicks(parts.MnuPopPicks),
      MnuPicks(parts.MnuPicks),
      MnuAdd(parts.MnuAdd),
      MnuPlayers(parts.MnuPlayers) {}

}  // namespace vd
