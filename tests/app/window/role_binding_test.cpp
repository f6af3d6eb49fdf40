// Each of the window's roles binds, under a member's name, the control or state of that name: a role that bound
// TxtPts to the window's TxtName would compile and misdirect every routine that takes it.
#include <gtest/gtest.h>

#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/main_window_parts.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "tests/support/forms_fixture.h"

namespace vd {
namespace {

// Checks each listed member of one role against the window's own, and counts them: a role holds references alone,
// so its size tells whether the list has them all.
template <class Role>
struct BindingCheck {
  // The role is built from the same parts its members are compared against.
  explicit BindingCheck(MainWindowParts& parts) : parts(parts), role(parts) {}

  template <class T>
  void Binds(T& inRole, T& inWindow, const std::string& name) {
    // Counted whether or not the check passes, so ListsEveryMember compares the number of rows
    // written, not passed.
    ++listed;
    EXPECT_EQ(&inRole, &inWindow) << name << " is bound to another member of the window";
    // Only members with a Name() (the controls) are also checked by name; plain state values skip
    // it.
    if constexpr (requires { inRole.Name(); }) {
      EXPECT_EQ(inRole.Name(), name);
    }
  }

  // `hidden`: the references a role keeps for itself (the window's parts).
  void ListsEveryMember(int hidden) const {
    // E.g. WeekGridRole lists 29 members and keeps 1 hidden reference, so it must be 30 pointers
    // in size (240 bytes on a 64-bit build). A new member left out of the table makes it larger
    // and fails here.
    EXPECT_EQ(sizeof(Role), (listed + hidden) * sizeof(void*)) << "the role has a member this table does not check";
  }

  MainWindowParts& parts;
  Role role;
  int listed = 0;
};

// The member name is written once and used for the role's member, the window's member and the
// expected Name(), so a table row cannot pair two different names.
#define VD_BINDS(check, member) check.Binds(check.role.member, check.parts.member, #member)

class RoleBindingTest : public vb::test::FormsTest {
protected:
  // Declared before parts so the form exists when parts is built from it.
  vb::Form window{"FrmVandreth"};
  MainWindowParts parts{window};
};

TEST_F(RoleBindingTest, EachRoleBindsTheWindowsMemberOfItsOwnName) {
  BindingCheck<WeekGridRole> grid(parts);
  VD_BINDS(grid, FrmGrid);
  VD_BINDS(grid, FlexGrid);
  VD_BINDS(grid, OptSelect);
  VD_BINDS(grid, FrmHiLite);
  VD_BINDS(grid, LblHiLite);
  VD_BINDS(grid, CmdScroll);
  VD_BINDS(grid, Timer1);
  VD_BINDS(grid, TxtName);
  VD_BINDS(grid, LstPic);
  VD_BINDS(grid, TxtPts);
  VD_BINDS(grid, LstScore);
  VD_BINDS(grid, TxtScore);
  VD_BINDS(grid, CmbTieB);
  VD_BINDS(grid, TxtBreaker);
  VD_BINDS(grid, LstNum);
  VD_BINDS(grid, EditCol);
  VD_BINDS(grid, EditRow);
  VD_BINDS(grid, RunState);
  VD_BINDS(grid, AutoScrollDir);
  VD_BINDS(grid, WeekScoreTemplate);
  VD_BINDS(grid, KeyCommitMark);
  VD_BINDS(grid, SearchTarget);
  VD_BINDS(grid, GroupStepSize);
  VD_BINDS(grid, ScrollPassCount);
  VD_BINDS(grid, GridDropX);
  VD_BINDS(grid, TypedGuess);
  VD_BINDS(grid, CommitEdit);
  VD_BINDS(grid, CommitName);
  VD_BINDS(grid, KeyHeld);
  grid.ListsEveryMember(1);

  BindingCheck<WeekStateRole> state(parts);
  VD_BINDS(state, SeasonDb);
  VD_BINDS(state, ShownWeek);
  VD_BINDS(state, CmbWeek);
  state.ListsEveryMember(1);

  BindingCheck<TotalsListRole> totals(parts);
  VD_BINDS(totals, LblPlayer);
  VD_BINDS(totals, CmbTotals);
  VD_BINDS(totals, CmdList);
  totals.ListsEveryMember(1);

  BindingCheck<MailboxRole> mailbox(parts);
  VD_BINDS(mailbox, Label1);
  VD_BINDS(mailbox, LblPrint);
  VD_BINDS(mailbox, ChkPopUp);
  VD_BINDS(mailbox, ChkPicks);
  VD_BINDS(mailbox, CmbTeam);
  VD_BINDS(mailbox, CmbPlayers);
  VD_BINDS(mailbox, RhTxBx);
  VD_BINDS(mailbox, SeasonFileArg);
  VD_BINDS(mailbox, BackupCheck);
  VD_BINDS(mailbox, PreviousSeasonName);
  VD_BINDS(mailbox, PreviousSeasonFile);
  VD_BINDS(mailbox, WeeksToAdd);
  VD_BINDS(mailbox, NewColumnMark);
  VD_BINDS(mailbox, PlayerItemIndex);
  VD_BINDS(mailbox, PicksListDrag);
  VD_BINDS(mailbox, ReportOpenedMark);
  mailbox.ListsEveryMember(1);

  BindingCheck<MenusRole> menus(parts);
  VD_BINDS(menus, MnuFileTitle);
  VD_BINDS(menus, MnuFile);
  VD_BINDS(menus, MnuPrint);
  VD_BINDS(menus, MnuPrtFile);
  VD_BINDS(menus, MnuAllPlayers);
  VD_BINDS(menus, MnuAPlayers);
  VD_BINDS(menus, MnuPlayerAdd);
  VD_BINDS(menus, MnuPlayerRem);
  VD_BINDS(menus, MnuPlayerPos);
  VD_BINDS(menus, MnuReports);
  VD_BINDS(menus, MnuReport);
  VD_BINDS(menus, MnuReWeek);
  VD_BINDS(menus, MnuReStats);
  VD_BINDS(menus, MnuTools);
  VD_BINDS(menus, MnuTool);
  VD_BINDS(menus, MnuStats);
  VD_BINDS(menus, MnuListStats);
  VD_BINDS(menus, MnuViewer);
  VD_BINDS(menus, MnuSpread);
  VD_BINDS(menus, MnuSStyle);
  VD_BINDS(menus, MnuHelp);
  VD_BINDS(menus, MnuAbout);
  VD_BINDS(menus, MnuPopPlayer);
  VD_BINDS(menus, MnuPlayer);
  VD_BINDS(menus, MnuOrder);
  VD_BINDS(menus, MnuPopScroll);
  VD_BINDS(menus, MnuScroll);
  VD_BINDS(menus, MnuPopPrint);
  VD_BINDS(menus, MnuPrintB);
  VD_BINDS(menus, MnuPopNA);
  VD_BINDS(menus, MnuNA);
  VD_BINDS(menus, MnuPopList);
  VD_BINDS(menus, MnuList);
  VD_BINDS(menus, MnuListP);
  VD_BINDS(menus, MnuReMake);
  VD_BINDS(menus, MnuPopInfo);
  VD_BINDS(menus, MnuClear);
  VD_BINDS(menus, MnuPopGames);
  VD_BINDS(menus, MnuGames);
  VD_BINDS(menus, MnuPopPicks);
  VD_BINDS(menus, MnuPicks);
  VD_BINDS(menus, MnuAdd);
  VD_BINDS(menus, MnuPlayers);
  // MenusRole keeps no reference to the parts, so all 43 menus make up its whole size.
  menus.ListsEveryMember(0);

  BindingCheck<WindowRole> frame(parts);
  // CancelKeyHook lives on the window form itself rather than among the parts, so it is written
  // out instead of using VD_BINDS.
  frame.Binds(frame.role.CancelKeyHook, parts.Window.CancelKeyHook, "CancelKeyHook");
  VD_BINDS(frame, FrmTool);
  VD_BINDS(frame, CmdTool);
  VD_BINDS(frame, LblTitle);
  VD_BINDS(frame, PicBar);
  VD_BINDS(frame, ProgBar);
  VD_BINDS(frame, LblFrm);
  frame.ListsEveryMember(1);

  BindingCheck<WindowHooksRole> hooks(parts);
  VD_BINDS(hooks, OLE);
  VD_BINDS(hooks, ProgramEnded);
  VD_BINDS(hooks, EndHook);
  VD_BINDS(hooks, SplashWindow);
  VD_BINDS(hooks, PicksFilesWindow);
  VD_BINDS(hooks, AboutBox);
  VD_BINDS(hooks, StatsWindow);
  VD_BINDS(hooks, PickSheetWindow);
  VD_BINDS(hooks, PrintStatsHook);
  VD_BINDS(hooks, PicksPlayerChooser);
  VD_BINDS(hooks, UnloadPicksFilesWindow);
  VD_BINDS(hooks, DisablePicksGetButton);
  VD_BINDS(hooks, ToolsItem);
  VD_BINDS(hooks, BeforeWeekStore);
  hooks.ListsEveryMember(1);
}

#undef VD_BINDS

}  // namespace
}  // namespace vd
