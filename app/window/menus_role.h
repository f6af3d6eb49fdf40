#pragma once
// The menus: the menu bar's menus and items, and the pop-up menus with their invisible titles.

namespace vb {
class Menu;
template <class T>
class ControlArray;
}  // namespace vb

namespace vd {

struct MainWindowParts;

struct MenusRole {
  explicit MenusRole(MainWindowParts& parts);

  vb::Menu& MnuFileTitle;
  vb::ControlArray<vb::Menu>& MnuFile;
  vb::ControlArray<vb::Menu>& MnuPrint;
  vb::ControlArray<vb::Menu>& MnuPrtFile;
  vb::Menu& MnuAllPlayers;
  vb::ControlArray<vb::Menu>& MnuAPlayers;
  vb::ControlArray<vb::Menu>& MnuPlayerAdd;
  vb::ControlArray<vb::Menu>& MnuPlayerRem;
  vb::ControlArray<vb::Menu>& MnuPlayerPos;
  vb::Menu& MnuReports;
  // The Reports menu: Grid, Current Week, Year To Date, Week By Week (MnuReWeek), a separator, Player Stats
  // (MnuReStats); each submenu holds All Players, a separator and one item per player whose report exists.
  vb::ControlArray<vb::Menu>& MnuReport;
  vb::ControlArray<vb::Menu>& MnuReWeek;
  vb::ControlArray<vb::Menu>& MnuReStats;
  vb::Menu& MnuTools;
  vb::ControlArray<vb::Menu>& MnuTool;
  vb::ControlArray<vb::Menu>& MnuStats;
  vb::ControlArray<vb::Menu>& MnuListStats;
  vb::ControlArray<vb::Menu>& MnuViewer;
  vb::ControlArray<vb::Menu>& MnuSpread;
  vb::ControlArray<vb::Menu>& MnuSStyle;
  vb::Menu& MnuHelp;
  vb::ControlArray<vb::Menu>& MnuAbout;

  // Pop-up menus with invisible titles.
  vb::Menu& MnuPopPlayer;
  vb::ControlArray<vb::Menu>& MnuPlayer;
  vb::ControlArray<vb::Menu>& MnuOrder;
  vb::Menu& MnuPopScroll;
  vb::Menu& MnuScroll;
  vb::Menu& MnuPopPrint;
  vb::ControlArray<vb::Menu>& MnuPrintB;
  vb::Menu& MnuPopNA;
  vb::Menu& MnuNA;
  // The totals list's pop-up: MnuList(2) "&Week By Week" carries MnuListP, whose items from 2 on name players;
  // MnuList(4) "&Reports" carries Make Report and View Report.
  vb::Menu& MnuPopList;
  vb::ControlArray<vb::Menu>& MnuList;
  vb::ControlArray<vb::Menu>& MnuListP;
  vb::ControlArray<vb::Menu>& MnuReMake;
  // The grid's pop-ups: Clear Column, the games file, a player's picks, and the player menu's submenus.
  vb::Menu& MnuPopInfo;
  vb::Menu& MnuClear;
  vb::Menu& MnuPopGames;
  vb::Menu& MnuGames;
  vb::Menu& MnuPopPicks;
  vb::ControlArray<vb::Menu>& MnuPicks;
  vb::ControlArray<vb::Menu>& MnuAdd;
  vb::ControlArray<vb::Menu>& MnuPlayers;
};

}  // namespace vd
