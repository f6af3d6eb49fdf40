// The Players menu and the player menu as the season's players make them, adding season players to the week from
// their lists, the picks import's "!" call, and a database failure in the middle of an add.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/window/menu_design.h"
#include "app/window/menu_lists.h"
#include "platform/dao/dao.h"
#include "platform/dao/session.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "store/week_store.h"
#include "tests/players/support/players_fixture.h"
#include "tests/support/real_menus.h"

namespace vd::test {
namespace {

// Builds season players from counts or names and reads the captions of the menu lists.
class PlayersMenu : public PlayersTest {
protected:
  // WeekTotals rows only: the menu counts them.
  void StoreCounts(int week, int season) {
    // One transaction for all the rows; the first `week` rows are On, the rest Off: StoreCounts(1,
    // 2) stores P00 On and P01 Off.
    Season().BeginTrans();
    for (int i = 0; i < season; ++i) AddPlayerRow(Name(i), i < week ? "On" : "Off");
    Season().CommitTrans();
  }
  // Zero-padded below 10, so the names sort by number.
  static std::string Name(int i) { return std::string(i < 10 ? "P0" : "P") + std::to_string(i); }
  void OpenPlayersMenu() { w.MnuAllPlayers.RaiseClick(); }
  std::vector<std::string> Captions(const vb::ControlArray<vb::Menu>& items) const {
    std::vector<std::string> captions;
    for (vb::Menu* m : items.Members()) captions.push_back(m->Caption());
    return captions;
  }
  const std::string f;
};

TEST_F(PlayersMenu, ItsItemsAreOfferedByTheNumbersOfPlayers) {
  // Items in the cases below: Add needs someone in the season but not in the week, Remove needs a
  // week player, Position needs two, and Search needs any season player.
  const struct {
    int Week, Season;
    bool New, Add, Remove, Position, Search;
  } cases[] = {{0, 0, true, false, false, false, false},   {1, 1, true, false, true, false, true},
               {1, 2, true, true, true, false, true},      {2, 2, true, false, true, true, true},
               {99, 100, false, true, true, true, true},   {100, 100, false, false, true, true, true},
               {0, 99, true, true, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Week) + " of " + std::to_string(c.Season));
    // The table is emptied for each case, so the counts don't add up from case to case.
    Season().Execute("DELETE FROM WeekTotals;");
    StoreCounts(c.Week, c.Season);
    OpenPlayersMenu();
    EXPECT_EQ(w.MnuAPlayers(NewPlayerItem).Enabled(), c.New);
    EXPECT_EQ(w.MnuAPlayers(AddPlayersItem).Enabled(), c.Add);
    EXPECT_EQ(w.MnuAPlayers(RemovePlayersItem).Enabled(), c.Remove);
    EXPECT_EQ(w.MnuAPlayers(PositionByItem).Enabled(), c.Position);
    EXPECT_EQ(w.MnuAPlayers(SearchForPicksItem).Enabled(), c.Search);
    // The Remove list is "All &Players", a separator and one item per week player, or a single
    // item when the week has nobody.
    EXPECT_EQ(w.MnuPlayerRem.Count(), c.Week > 0 ? c.Week + 2 : 1);
    if (c.Add) {
      // The Add list likewise holds the two fixed items plus one per season player outside the
      // week: 99 - 1 + 2 = 100 for the 1-of-100 row... for 1 of 2 it is 2 - 1 + 2 = 3.
      EXPECT_EQ(w.MnuPlayerAdd.Count(), c.Season - c.Week + 2);
    }
    EXPECT_EQ(w.PlayerCountLabel(), "Week 2  |  Players: " + std::to_string(c.Week));
  }
}

TEST_F(PlayersMenu, ItsListsNameThePlayersInOrderAndThePicksItemsNeedGamesAndAPlayer) {
  StorePlayers({{"Cal", true}, {"amy", true}, {"Zed"}, {"Bea"}});
  OpenPlayersMenu();
  // Names sort regardless of case, so "amy" comes before "Cal".
  EXPECT_EQ(Captions(w.MnuPlayerRem), (std::vector<std::string>{"All &Players", "-", "amy", "Cal"}));
  EXPECT_EQ(Captions(w.MnuPlayerAdd), (std::vector<std::string>{"All &Players", "-", "Bea", "Zed"}));
  EXPECT_FALSE(w.MnuAPlayers(PlayerPicksItem).Enabled()) << "no player in column 3";
  LoadShownWeek();
  OpenPlayersMenu();
  EXPECT_TRUE(w.MnuAPlayers(PlayerPicksItem).Enabled());
  EXPECT_TRUE(w.MnuAPlayers(PlayerSheetItem).Enabled());
  // Opening the menu doesn't overwrite a label that shows YTD instead of a week.
  w.SetPlayerCountLabel("YTD  |  Players: 9");
  OpenPlayersMenu();
  EXPECT_EQ(w.PlayerCountLabel(), "YTD  |  Players: 9");
}

TEST_F(PlayersMenu, ThePlayerMenuOverAWeekWithoutPlayersDisablesRemove) {
  StorePlayers({{"Bea"}});
  // Enabled by hand, so the popup has to disable it again.
  w.MnuAPlayers(RemovePlayersItem).SetEnabled(true);
  host.ExpectPopupMenu("");
  w.FlexGrid.UserMouseDown(HeaderRow, 5, vb::vbLeftButton, 0);
  EXPECT_FALSE(w.MnuAPlayers(RemovePlayersItem).Enabled());
}

TEST_F(PlayersMenu, AnAddedPlayerTakesAFreeColumnWithHisTotals) {
  StorePlayers({{"Ann", true}, {"Bob", true}, {"Dee", false, 4, 30, "4 --- YTD --- 30", 2}});
  LoadShownWeek();
  OpenPlayersMenu();
  // Index 2 is Dee, the first name after the two fixed items.
  w.MnuPlayerAdd_Click(2);
  // Dee takes column 5, the first free column after Ann and Bob.
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", "Bob", "Dee", f, f, f, f}));
  EXPECT_EQ(w.FlexGrid.TextMatrix(YtdRow, 5), "4 --- YTD --- 30");
  EXPECT_EQ(w.FlexGrid.TextMatrix(WeekScoreRow, 5), WeekScorePlaceholder);
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Ann", "Bob", "Dee"}));
  EXPECT_EQ(Totals("Dee", "Current").ToText(), "On");
  EXPECT_EQ(w.EditCol, 5);
  EXPECT_EQ(w.FlexGrid.Row(), HeaderRow);
  EXPECT_TRUE(w.FlexGrid.Redraw());
}

TEST_F(PlayersMenu, AddAllPutsTheNewColumnsInFrontAndFillsTheFreeOnesByName) {
  StorePlayers({{"Q1", true}, {"Q2", true}, {"Q3", true}, {"Q4", true}, {"Q5", true}, {"Eve"}, {"Cid"}, {"Ann"},
                {"Dot"}, {"Bob"}});
  LoadShownWeek();
  // Five players fill columns 3 to 7; columns 8 and 9 are free.
  ASSERT_EQ(Headers(), (std::vector<std::string>{"Q1", "Q2", "Q3", "Q4", "Q5", f, f}));
  ASSERT_TRUE(vb::UserChoose(w.MnuPlayerAdd(0)));
  // Five players are added but only two columns are free, so three new columns go in front (Ann,
  // Bob, Cid), and Dot and Eve fill the free ones in name order.
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", "Bob", "Cid", "Q1", "Q2", "Q3", "Q4", "Q5", "Dot", "Eve"}));
  EXPECT_EQ(Players("Current = 'Off'"), std::vector<std::string>{});
  EXPECT_TRUE(w.FlexGrid.Redraw());
}

TEST_F(PlayersMenu, ThePlayerMenusAddPlacesThePlayerAtTheClickedColumnAndCarriesTheHighlight) {
  StorePlayers({{"Ann", true}, {"Bob", true}, {"Dee"}});
  LoadShownWeek();
  w.LblHiLite(4).SetBackColor(HighlightBackColor);
  w.SetRowHighlightOn(true);
  host.ExpectPopupMenu("Dee");
  // The popup over Bob's column offers Dee; choosing him puts Dee in column 4 and shifts Bob to 5.
  w.FlexGrid.UserMouseDown(HeaderRow, 4, vb::vbLeftButton, 0);
  host.Verify();
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", "Dee", "Bob", f, f, f, f}));
  // The highlight set for label 4 reaches cell (4, 4) in Dee's inserted column.
  EXPECT_EQ(w.FlexGrid.CellBackColorAt(4, 4), HighlightBackColor);
}

TEST_F(PlayersMenu, ThePicksImportsAddLeavesTheRedrawOff) {
  StorePlayers({{"Ann", true}, {"Dee"}});
  LoadShownWeek();
  OpenPlayersMenu();
  const int last = w.MnuPlayerAdd.UBound();
  // Items are loaded past the list's end by hand: a "Dee!" item and then a plain "Dee" one.
  LoadedItem(w.MnuPlayerAdd, last + 1).SetCaption("Dee!");
  LoadedItem(w.MnuPlayerAdd, last + 2).SetCaption("Dee");
  w.MnuPlayerAdd_Click(last + 2);
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, 4), "Dee");
  EXPECT_FALSE(w.FlexGrid.Redraw()) << "the picks import fills his column first";
  // Redraw is turned back on so the next click's Redraw can be checked.
  w.FlexGrid.SetRedraw(true);
  // An item that names no season player writes no header and adds nobody.
  LoadedItem(w.MnuPlayerAdd, last + 3).SetCaption("Nobody");
  w.MnuPlayerAdd_Click(last + 3);
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", "Dee", f, f, f, f, f}));
  EXPECT_EQ(Players(), (std::vector<std::string>{"Ann", "Dee"}));
  EXPECT_TRUE(w.FlexGrid.Redraw());
}

TEST_F(PlayersMenu, AFailingAddPutsTheGridAndTheWindowBack) {
  StorePlayers({{"Ann", true}, {"Bob", true}, {"Dee"}});
  LoadShownWeek();
  const std::vector<std::string> headers = Headers();
  OpenPlayersMenu();
  // Item 2 adds Dee alone; item 0 adds everybody outside the week.
  for (const int item : {2, 0}) {
    SCOPED_TRACE(item);
    // One player: adding his field fails. All: his field is there from an earlier week of his, without the week
    // table's rules (a failing append is no matter then), and the table's rebuild fails.
    if (item == 0) {
      // For Add all, Dee's field already exists, so the failure must come from the rebuild and not
      // from the append.
      vb::dao::TableDef week = Season().TableDefs()[ShownTable];
      week.Fields().Append(week.CreateField("Dee", vb::dao::dbText, StoredTextLength));
    }
    // The next rebuild statement fails.
    Season().FailRebuildStatement(1);
    host.ExpectMsgBox("Vandreth has encountered an error. (", vb::vbOK, "Vandreth");
    w.MnuPlayerAdd_Click(item);
    host.Verify();
    EXPECT_EQ(Headers(), headers);
    EXPECT_EQ(w.FlexGrid.Cols(), MinGridColumns);
    EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(Totals("Dee", "Current").ToText(), "Off");
    // The field stays only when the test added it itself; the failed single add leaves none
    // behind.
    EXPECT_EQ(Season().TableDefs()[ShownTable].Fields().Contains("Dee"), item == 0);
    EXPECT_TRUE(w.Enabled());
    EXPECT_TRUE(w.FlexGrid.Redraw());
    EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
  }
}

// While it lives, every ALTER TABLE on the table is refused by the engine: its ADD COLUMN fails; a rebuild's rename
// of its scratch table into the name is asked about the scratch table and passes.
class RefusedAlter {
public:
  RefusedAlter(vb::dao::Database& db, std::string table)
      : handle_(vb::dao::Session::FindOpen(db.Name())->Conn().Handle()), table_(std::move(table)) {
    // The authorizer is called for each action while a statement is prepared, with this object as
    // its first argument.
    sqlite3_set_authorizer(handle_, &RefusedAlter::Check, this);
  }
  // Clearing the authorizer here stops SQLite from calling back into a destroyed object.
  ~RefusedAlter() { sqlite3_set_authorizer(handle_, nullptr, nullptr); }
  // Copying is deleted: each copy's destructor would clear the one authorizer, and the callback
  // holds this object's address.
  RefusedAlter(const RefusedAlter&) = delete;
  RefusedAlter& operator=(const RefusedAlter&) = delete;
  int Refused() const { return refused_; }

private:
  // For SQLITE_ALTER_TABLE, SQLite passes the table's name as the second detail argument, received
  // here as `table`.
  static int Check(void* self, int action, const char*, const char* table, const char*, const char*) {
    auto& me = *static_cast<RefusedAlter*>(self);
    // Case-insensitive, as SQLite table names are; a rename of a scratch table names that table
    // and passes.
    if (action != SQLITE_ALTER_TABLE || !table || sqlite3_stricmp(table, me.table_.c_str()) != 0) return SQLITE_OK;
    ++me.refused_;
    // SQLITE_DENY makes preparing the statement fail with an authorization error.
    return SQLITE_DENY;
  }
  sqlite3* handle_;
  std::string table_;
  int refused_ = 0;
};

// The players' fields are appended after they fill their columns: when the append fails the whole add is undone and
// reported, so the grid never names a player the week table has no field for and the week still saves.
TEST_F(PlayersMenu, AFailingAppendOfTheFieldsUndoesAddAllAndTheWeekStillSaves) {
  StorePlayers({{"Ann", true}, {"Bob", true}, {"Dee"}, {"Eve"}});
  LoadShownWeek();
  const std::vector<std::string> headers = Headers();
  const std::vector<std::string> fields = FieldNames(ShownTable);
  {
    // Scoped, so the authorizer is gone before the save and the second add below.
    const RefusedAlter refused(Season(), ShownTable);
    host.ExpectMsgBox("Vandreth has encountered an error. (70)", vb::vbOK, "Vandreth");
    ASSERT_TRUE(vb::test::ChooseMenu(w, {"&Players", "&Add", "All &Players"}));
    host.Verify();
    // A count above zero shows that the failure came from the engine's refusal.
    EXPECT_GT(refused.Refused(), 0) << "the append reached the engine";
  }
  EXPECT_EQ(Headers(), headers);
  EXPECT_EQ(w.FlexGrid.Cols(), MinGridColumns);
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(FieldNames(ShownTable), fields);
  // Dee and Eve stay out of the week.
  EXPECT_EQ(Players("Current = 'Off'"), (std::vector<std::string>{"Dee", "Eve"}));
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(w.FlexGrid.Redraw());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);

  w.SetWeekDirty(1);
  w.store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  EXPECT_EQ(w.WeekDirty(), 0) << "the week saves as the grid shows it";
  EXPECT_EQ(Value(ShownTable, "Visitor", "Row = 1").ToText(), "Saved");
  // And the add itself goes through once the engine takes the append.
  ASSERT_TRUE(vb::test::ChooseMenu(w, {"&Players", "&Add", "All &Players"}));
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", "Bob", "Dee", "Eve", f, f, f}));
  EXPECT_TRUE(Season().TableDefs()[ShownTable].Fields().Contains("Eve"));
}

TEST_F(PlayersMenu, AFailingNewPlayerPutsTheGridBack) {
  StorePlayers({{"Ann", true}});
  LoadShownWeek();
  // Item 0 of the Players menu opens the name box for a new player.
  ASSERT_TRUE(vb::UserChoose(w.MnuAPlayers(0)));
  ASSERT_TRUE(vb::UserType(w.TxtName, "Zoe"));
  Season().FailRebuildStatement(1);
  // The title names the action that failed.
  host.ExpectMsgBox("Vandreth has encountered an error. (", vb::vbOK, "Vandreth (New Player)");
  ASSERT_TRUE(vb::UserKey(w.TxtName, vb::vbKeyReturn));
  host.Verify();
  EXPECT_FALSE(w.TxtName.Visible());
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", f, f, f, f, f, f}));
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(Players(), (std::vector<std::string>{"Ann"}));
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(w.FlexGrid.Redraw());
}

TEST_F(PlayersMenu, AFailingRenameKeepsTheOldName) {
  StorePlayers({{"Ann", true}});
  LoadShownWeek();
  // The popup over Ann's header offers to edit her name, which opens the name box.
  host.ExpectPopupMenu("Edit Ann");
  w.FlexGrid.UserMouseDown(HeaderRow, 3, vb::vbLeftButton, 0);
  ASSERT_TRUE(vb::UserType(w.TxtName, "Anna"));
  Season().FailRebuildStatement(1);
  host.ExpectMsgBox("Vandreth has encountered an error. (", vb::vbOK, "Vandreth (Edit Player)");
  ASSERT_TRUE(vb::UserKey(w.TxtName, vb::vbKeyReturn));
  host.Verify();
  EXPECT_FALSE(w.TxtName.Visible());
  EXPECT_FALSE(w.RenameMode());
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", f, f, f, f, f, f}));
  EXPECT_EQ(Players(), (std::vector<std::string>{"Ann"}));
  // The week table's field keeps the old name, too.
  EXPECT_TRUE(Season().TableDefs()[ShownTable].Fields().Contains("Ann"));
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

}  // namespace
}  // namespace vd::test
