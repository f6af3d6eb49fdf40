// Naming a player in the name editor: the keys it drops and takes, the names PlayerNameRule refuses with their
// messages, duplicates, a returning player, renames, an entry that ends without a player, and the same commit
// when another command ends the edit.
#include <gtest/gtest.h>

#include "app/window/mailbox_words.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "platform/text/strings.h"
#include "tests/players/players_fixture.h"

namespace vd::test {
namespace {

// Each test starts with four season players. Ann and Bob are in the shown week and hold columns 3
// and 4; Cal and Dee are out of it. Only Dee has year-to-date totals, 4 teams and 30 points, which
// a returning player's row shows as "4 --- YTD --- 30".
class NameEntry : public PlayersTest {
protected:
  void SetUp() override {
    PlayersTest::SetUp();
    StorePlayers({{"Ann", true}, {"Bob", true}, {"Cal", false, 0, 0, "YTD", 1},
                  {"Dee", false, 4, 30, "4 --- YTD --- 30", 2}});
    LoadShownWeek();
  }
  // Players > New, as the user chooses it.
  void StartNewPlayer() { ASSERT_TRUE(vb::UserChoose(w.MnuAPlayers(0))); }
  // The player menu over a column's header, and its item.
  void ChooseFromPlayerMenu(int col, const std::string& item) {
    // The host is given the item to answer before the click, because the popup comes up during the
    // mouse-down on the header. Verify then fails the test if that menu never came.
    host.ExpectPopupMenu(item);
    w.FlexGrid.UserMouseDown(HeaderRow, col, vb::vbLeftButton, 0);
    host.Verify();
  }
  void Type(const std::string& text) { ASSERT_TRUE(vb::UserType(w.TxtName, text)); }
  void Enter() { ASSERT_TRUE(vb::UserKey(w.TxtName, vb::vbKeyReturn)); }
  // True when the selection runs from the first character to the last, as it does after a refused
  // name is handed back for another try, so the next key typed replaces the whole name.
  bool WhollySelected() const {
    return w.TxtName.SelStart() == 0 && w.TxtName.SelLength() == static_cast<int>(w.TxtName.Text().size());
  }
  // The week players in grid order: Ann, Bob, then five free columns.
  static constexpr int AnnColumn = 3, BobColumn = 4;
  // An empty header, as a free column shows it in Headers().
  const std::string f;
};

TEST_F(NameEntry, ANewPlayerTakesTheFirstFreeColumnAndJoinsTheWeek) {
  StartNewPlayer();
  ASSERT_TRUE(w.TxtName.Visible());
  EXPECT_EQ(w.EditCol, 5);
  EXPECT_EQ(w.EditRow, HeaderRow);
  EXPECT_EQ(w.TxtName.Left(), w.FlexGrid.Left() + w.FlexGrid.ColPos(5));
  EXPECT_EQ(w.TxtName.Top(), w.FlexGrid.Top());
  EXPECT_EQ(w.TxtName.Width(), StandardColumnWidth);
  EXPECT_EQ(w.TxtName.Height(), 225);
  Type("zoe");
  EXPECT_EQ(w.TxtName.Text(), "Zoe") << "a name starts with a capital";
  Enter();
  EXPECT_FALSE(w.TxtName.Visible());
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", "Bob", "Zoe", f, f, f, f}));
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Ann", "Bob", "Zoe"}));
  EXPECT_EQ(w.CmbPlayers.ListIndex(), 2);
  EXPECT_EQ(w.FlexGrid.TextMatrix(WeekScoreRow, 5), WeekScorePlaceholder);
  EXPECT_EQ(w.FlexGrid.TextMatrix(YtdRow, 5), "YTD");
  EXPECT_EQ(Totals("Zoe", "Current").ToText(), "On");
  EXPECT_TRUE(Season().TableDefs()[ShownTable].Fields().Contains("Zoe"));
  EXPECT_TRUE(w.FlexGrid.Redraw());
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
}

// By these cases, "Week" followed by one or two digits, with or without a space, is refused, while
// three digits, a trailing letter or a longer word is accepted. Each refusal is answered with
// Cancel, which ends the entry without a player.
TEST_F(NameEntry, ReservedNamesAreRefusedWithTheirMessage) {
  const struct {
    const char* Typed;
    const char* Shown;  // as the editor holds it
    bool Reserved;
  } cases[] = {{"Week7", "Week7", true},        {"week 12", "Week 12", true},   {"Week123", "Week123", false},
               {"Week1a", "Week1a", false},     {"WeekTotals", "WeekTotals", true}, {"visitor", "Visitor", true},
               {"Week 2", "Week 2", true},      {"Pool", "Pool", true},         {"Weekend", "Weekend", false},
               {"vandreth", "Vandreth", true}};
  // Counts the accepted names. Each one joins the week, so the current players are Ann and Bob
  // plus this count.
  int joined = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    StartNewPlayer();
    Type(c.Typed);
    EXPECT_EQ(w.TxtName.Text(), c.Shown);
    if (c.Reserved)
      host.ExpectMsgBox("The name " + vb::UCase(c.Shown) + " cannot be used for a player name.", vb::vbCancel,
                        "Vandreth");
    Enter();
    host.Verify();
    EXPECT_FALSE(w.TxtName.Visible());
    if (!c.Reserved) ++joined;
    EXPECT_EQ(Players("Current = 'On'").size(), 2u + joined);
    EXPECT_EQ(Totals(c.Shown, "Player").IsNull(), c.Reserved);
  }
  // The last case is refused, so the last message box is its own: Retry and Cancel buttons with a
  // question icon.
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbRetryCancel + vb::vbQuestion);
}

// A name becomes a field of every week table its player is in, so neither a new player nor a renamed one may take a
// fixed field's name or one the database reaches a record's number by: taken one after another, the last of those
// would leave the table no way to its records.
TEST_F(NameEntry, NamesAWeekTableCannotTakeAsAFieldAreRefusedInAnyCase) {
  // Each name is refused twice, once as a new player and once as Ann's rename. Either way the
  // season's players, the headers, the field count and Ann's field stay as they were.
  const struct {
    const char* Typed;
    const char* Shown;
  } refused[] = {{"rowid", "Rowid"}, {"OID", "OID"},   {"_rowid_", "_rowid_"}, {"_ROWID_", "_ROWID_"},
                 {"oId", "OId"},     {"home", "Home"}, {"WINNER", "WINNER"},   {"row", "Row"}};
  const std::vector<std::string> season{"Ann", "Bob", "Cal", "Dee"};
  const int fields = Season().TableDefs()[ShownTable].Fields().Count();
  for (const bool rename : {false, true}) {
    for (const auto& c : refused) {
      SCOPED_TRACE(std::string(c.Typed) + (rename ? " as a rename" : " as a new player"));
      if (rename) ChooseFromPlayerMenu(AnnColumn, "Edit Ann");
      else StartNewPlayer();
      Type(c.Typed);
      ASSERT_EQ(w.TxtName.Text(), c.Shown);
      host.ExpectMsgBox("The name " + vb::UCase(c.Shown) + " cannot be used for a player name.", vb::vbCancel,
                        "Vandreth");
      Enter();
      host.Verify();
      EXPECT_FALSE(w.TxtName.Visible());
      EXPECT_EQ(Players(), season);
      EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", "Bob", f, f, f, f, f}));
      EXPECT_EQ(Season().TableDefs()[ShownTable].Fields().Count(), fields);
      EXPECT_TRUE(Season().TableDefs()[ShownTable].Fields().Contains("Ann"));
    }
  }
  // Names that only begin with a refused one are accepted, and each becomes a field of the shown
  // week table.
  for (const char* kept : {"Rowids", "Oids", "_rowid", "Homer"}) {
    SCOPED_TRACE(kept);
    StartNewPlayer();
    Type(kept);
    Enter();
    EXPECT_TRUE(Season().TableDefs()[ShownTable].Fields().Contains(kept)) << "a longer name is a player's";
  }
}

// Retry keeps the refused name in the editor, focused and wholly selected, so typing "Zed"
// replaces "Week7" and Enter puts it in column 5.
TEST_F(NameEntry, RetryKeepsTheEntryOpenWithTheNameSelected) {
  StartNewPlayer();
  Type("Week7");
  host.ExpectMsgBox("cannot be used", vb::vbRetry);
  Enter();
  EXPECT_TRUE(w.TxtName.Visible());
  EXPECT_EQ(w.ActiveControl(), &w.TxtName);
  EXPECT_TRUE(WhollySelected());
  Type("Zed");
  Enter();
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, 5), "Zed");
}

// The message lists the refused characters on a second line indented by 29 spaces. Typed, each
// refused character is dropped, so only "Anne" is left. Pasted through SetText, they pass the key
// filter, and Enter then shows the message and keeps the entry open with the name selected. This
// also happens for a tab, a backquote and a control character, none of which the list shows.
TEST_F(NameEntry, RefusedCharactersAreDroppedWhenTypedAndReportedWhenPasted) {
  const std::string m1 = "A player name cannot contain any of the following characters:\n" + std::string(29, ' ') +
                         "\\ / : * ? \" < > | . ! [ ] ' { }";
  StartNewPlayer();
  Type("A.n<n>:e*?\"|\\/![]'{}`");
  EXPECT_EQ(w.TxtName.Text(), "Anne");
  for (const char* pasted : {"Ann.Lee", "Ann\tLee", "Ann`s", "Ann\x14"}) {
    SCOPED_TRACE(pasted);
    w.TxtName.SetText(pasted);
    host.ExpectMsgBox(m1, vb::vbOK, "Vandreth");
    Enter();
    host.Verify();
    EXPECT_TRUE(w.TxtName.Visible());
    EXPECT_TRUE(WhollySelected());
  }
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbOKOnly + vb::vbExclamation);
  EXPECT_EQ(Players(), (std::vector<std::string>{"Ann", "Bob", "Cal", "Dee"}));
}

// A rename opens with "Ann" wholly selected. A dropped key leaves it as it is; an accepted key
// replaces it and is capitalised. Escape keeps the editor open with its text. A key is refused,
// with a beep, once the measured text would reach the first player column's width less 380; the
// measuring leaves the flag word untouched.
TEST_F(NameEntry, TheEditorsKeysKeepANameShortEnoughAndReplaceAWholeSelection) {
  ChooseFromPlayerMenu(AnnColumn, "Edit Ann");
  ASSERT_TRUE(w.RenameMode());
  EXPECT_EQ(w.TxtName.Text(), "Ann");
  EXPECT_TRUE(WhollySelected());
  Type(".");
  EXPECT_EQ(w.TxtName.Text(), "Ann") << "a dropped key leaves a selected name as it is";
  Type("x");
  EXPECT_EQ(w.TxtName.Text(), "X") << "a typed key replaces the selected name";
  ASSERT_TRUE(vb::UserKey(w.TxtName, vb::vbKeyEscape));
  EXPECT_TRUE(w.TxtName.Visible());
  EXPECT_EQ(w.TxtName.Text(), "X");
  SetFlagWord(w, GridClickFlag);
  Type(std::string(25, 'W'));
  const int limit = w.FlexGrid.ColWidth(FirstPlayerColumn) - 380;
  EXPECT_GT(host.Beeps(), 0);
  EXPECT_LT(w.MeasureText(w.TxtName.Text()), limit);
  EXPECT_GE(w.MeasureText(w.TxtName.Text() + "W"), limit) << "refused only at the limit";
  EXPECT_EQ(FlagWord(w), GridClickFlag) << "the measure leaves the flag word alone";
  // Moving focus away and back shows that the editor's getting focus is what clears the flag word.
  w.FlexGrid.SetFocus();
  SetFlagWord(w, GridClickFlag);
  w.TxtName.SetFocus();
  EXPECT_EQ(FlagWord(w), "") << "the editor's focus empties the flag word";
  // Narrow letters stay inside the width, so here the 18-character cap is what stops the typing.
  w.TxtName.SetText("I");
  Type(std::string(25, 'i'));
  EXPECT_EQ(w.TxtName.Text().size(), 18u) << "at most 18 characters";
}

// The message names where the clash is: the shown week for a new "Bob" and for a rename to "bob",
// which differs only in case, and the season for "Cal", who is out of the week. Retry reopens with
// the name selected; Cancel ends the entry and leaves rename mode.
TEST_F(NameEntry, DuplicatesAreRefusedByWhereThePlayerIs) {
  const struct {
    bool Rename;
    const char* Typed;
    const char* Message;
    const char* Title;
  } cases[] = {{false, "Bob", "The player BOB is already in the current week.", "Vandreth (New Player)"},
               {true, "bob", "The player BOB is already in the current week.", "Vandreth (Edit Player)"},
               {true, "Cal", "The player CAL is already in the current season.", "Vandreth (Edit Player)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    if (c.Rename) ChooseFromPlayerMenu(AnnColumn, "Edit Ann");
    else StartNewPlayer();
    Type(c.Typed);
    host.ExpectMsgBox(c.Message, vb::vbRetry, std::string(c.Title));
    Enter();
    host.Verify();
    EXPECT_TRUE(w.TxtName.Visible());
    EXPECT_TRUE(WhollySelected());
    host.ExpectMsgBox(c.Message, vb::vbCancel, std::string(c.Title));
    Enter();
    host.Verify();
    EXPECT_FALSE(w.TxtName.Visible());
    EXPECT_FALSE(w.RenameMode());
    EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", "Bob", f, f, f, f, f}));
  }
  EXPECT_EQ(Players(), (std::vector<std::string>{"Ann", "Bob", "Cal", "Dee"}));
}

// Cal and Dee return in columns 5 and 6. Cal's YTD cell shows plain "YTD" because Cal has no
// totals, while Dee's shows the stored 4 and 30. Both existing rows are turned On again rather
// than added.
TEST_F(NameEntry, AReturningPlayerComesBackWithHisTotals) {
  const struct {
    const char* Typed;
    const char* Message;
    const char* Ytd;
  } cases[] = {
      {"cal", "The player name CAL has been used in previous weeks,\n but has no existing Year To Date totals.", "YTD"},
      {"Dee", "The player name DEE has been used in previous weeks, and has existing Year To Date totals.",
       "4 --- YTD --- 30"}};
  int col = 5;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    StartNewPlayer();
    Type(c.Typed);
    host.ExpectMsgBox(c.Message, vb::vbOK, "Vandreth");
    Enter();
    host.Verify();
    EXPECT_EQ(w.FlexGrid.TextMatrix(YtdRow, col), c.Ytd);
    ++col;
  }
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbOKOnly + vb::vbInformation);
  EXPECT_EQ(Players("Current = 'On'"), (std::vector<std::string>{"Ann", "Bob", "Cal", "Dee"}));
  EXPECT_EQ(Totals("Dee", "YTDT").ToInteger(), 4);
  EXPECT_EQ(Players().size(), 4u) << "no second row";
}

// A rename to "ANN" changes only the case. The header and the player row change, but the week
// table keeps its field named "Ann". "Rob" replaces Bob in the column and in the season list,
// which is in name order, and adds a "Rob" field.
TEST_F(NameEntry, ARenameByLetterCaseOrByNameRenamesThePlayer) {
  ChooseFromPlayerMenu(AnnColumn, "Edit Ann");
  Type("ANN");
  Enter();
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, AnnColumn), "ANN");
  EXPECT_EQ(Players(), (std::vector<std::string>{"ANN", "Bob", "Cal", "Dee"}));
  EXPECT_TRUE(Season().TableDefs()[ShownTable].Fields().Contains("Ann"));
  EXPECT_EQ(Season().TableDefs()[ShownTable].Fields()["Ann"].Name(), "Ann") << "a change of case keeps the field";
  EXPECT_FALSE(w.RenameMode());
  ChooseFromPlayerMenu(BobColumn, "Edit Bob");
  Type("Rob");
  ASSERT_TRUE(vb::UserDblClick(w.TxtName)) << "a double click commits as Enter does";
  EXPECT_EQ(Headers(), (std::vector<std::string>{"ANN", "Rob", f, f, f, f, f}));
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"ANN", "Rob"}));
  EXPECT_EQ(Players(), (std::vector<std::string>{"ANN", "Cal", "Dee", "Rob"}));
  EXPECT_TRUE(Season().TableDefs()[ShownTable].Fields().Contains("Rob"));
  EXPECT_EQ(w.TotalsListKind(), "Week 2 Totals");
}

// With seven players the grid has no free column, so New Player adds one at the front and marks it
// "NewColumn". An entry ended by Cancel, or by Enter on an empty name, removes that column and
// restores the headers.
TEST_F(NameEntry, AnEntryWithoutAPlayerGivesUpItsColumn) {
  // Five more players fill the grid's columns, so New Player appends a column at the front.
  StorePlayers({{"P1", true}, {"P2", true}, {"P3", true}, {"P4", true}, {"P5", true}});
  LoadShownWeek();
  const std::vector<std::string> full = Headers();
  ASSERT_EQ(full.size(), 7u);
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel);
    StartNewPlayer();
    EXPECT_EQ(w.FlexGrid.Cols(), MinGridColumns + 1);
    EXPECT_EQ(w.EditCol, FirstPlayerColumn);
    EXPECT_EQ(w.NewColumnMark, "NewColumn");
    if (cancel) {
      Type("Ann");
      host.ExpectMsgBox("already in the current week.", vb::vbCancel);
    }
    Enter();
    host.Verify();
    EXPECT_EQ(w.FlexGrid.Cols(), MinGridColumns);
    EXPECT_EQ(Headers(), full);
  }
  // A reused free column goes to the end.
  w.FlexGrid.SetTextMatrix(HeaderRow, 5, "");
  // Clearing column 5's header frees it. New Player reuses it with no mark, and an empty Enter
  // moves it to the end, so each later column shifts left by one: full[3], first at column 6,
  // lands in column 5.
  StartNewPlayer();
  EXPECT_EQ(w.EditCol, 5);
  EXPECT_EQ(w.NewColumnMark, "");
  Enter();
  EXPECT_EQ(w.FlexGrid.Cols(), MinGridColumns);
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, w.FlexGrid.Cols() - 1), "");
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, 5), full[3]);
}

// The menu's New Player opens a free column at the clicked place, pushing Bob from column 4 to 5.
// The new name takes that column, and the week players follow grid order.
TEST_F(NameEntry, TheNewPlayerOfThePlayerMenuTakesTheClickedPlace) {
  ChooseFromPlayerMenu(BobColumn, "New Player");
  EXPECT_EQ(w.EditCol, BobColumn);
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", f, "Bob", f, f, f, f}));
  Type("Zoe");
  Enter();
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", "Zoe", "Bob", f, f, f, f}));
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Ann", "Zoe", "Bob"}));
}

// A click on a pick cell runs the same commit as Enter. With a refused name and Retry, the request
// word becomes "Stop" and the click does nothing more. With "Zoe", the commit goes to column 5,
// and only then does the click open the pick editor.
TEST_F(NameEntry, AnotherCommandEndsTheEntryThroughTheSameCommit) {
  StartNewPlayer();
  Type("Week7");
  // A click on a pick cell ends the edit first: Retry keeps the entry and stops the click.
  host.ExpectMsgBox("cannot be used", vb::vbRetry);
  w.FlexGrid.UserMouseDown(FirstGameRow, AnnColumn, vb::vbLeftButton, 0);
  host.Verify();
  EXPECT_EQ(RequestWord(w), "Stop");
  EXPECT_TRUE(w.TxtName.Visible());
  EXPECT_TRUE(WhollySelected());
  EXPECT_FALSE(w.LstPic.Visible()) << "the click did nothing else";
  Type("Zoe");
  w.FlexGrid.UserMouseDown(FirstGameRow, AnnColumn, vb::vbLeftButton, 0);
  EXPECT_EQ(RequestWord(w), "");
  EXPECT_FALSE(w.TxtName.Visible());
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, 5), "Zoe") << "the name goes to the EditCell's column";
  EXPECT_EQ(w.FlexGrid.TextMatrix(WeekScoreRow, 5), WeekScorePlaceholder);
  EXPECT_EQ(Totals("Zoe", "Current").ToText(), "On");
  EXPECT_TRUE(w.LstPic.Visible()) << "then the click opens the pick editor";
}

}  // namespace
}  // namespace vd::test
