// Setting a week's games from the schedule file: the grid's team cells, the season's weeks, week list and teams.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/settings/file_passwords.h"
#include "platform/forms/services.h"
#include "tests/support/file_kinds.h"
#include "tests/support/step_watch.h"
#include "tests/store/support/season_test_support.h"
#include "tests/store/week_store_fixture.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;
using namespace vb::dao;

// Takes the sample card with its week count changed and its games resized to 'tables' week tables,
// which defaults to the week count. Each table from index 2 on gets three records. For example,
// CardOfWeeks(3) keeps the sample's two weeks and gives week 3 'Visitor 3' at 'Home 3'.
// CardOfWeeks(3, 2) leaves week 3 without a table.
ScheduleCardContent CardOfWeeks(int weeks, int tables = -1) {
  ScheduleCardContent card = SampleScheduleCard();
  card.Weeks = weeks;
  if (tables < 0) tables = weeks;
  card.Games.resize(static_cast<std::size_t>(tables));
  for (int t = 2; t < tables; ++t) {
    const std::string n = std::to_string(t + 1);
    card.Games[t] = {{"Visitor " + n, "Home " + n}, {"X", "X"}, {"Visitor " + n, "Home " + n}};
  }
  return card;
}

// The season Pool's own schedule file.
void WritePoolCard(const vb::test::TempFolders& folders, const ScheduleCardContent& content) {
  // The Pool folder is created if it is absent, and any earlier card is removed before the new one
  // is written.
  fs::create_directories(folders.Program() / "Pool");
  const fs::path card = folders.Program() / "Pool" / "Schedule.crd";
  fs::remove(card);
  WriteScheduleCard(card.string(), content);
}

// Every test starts on a one-week season named Pool. WriteCard writes that season's own card, and
// the reading helpers check the grid and week list that SetWeekGames changed.
class WeekGames : public SeasonTest {
protected:
  void SetUp() override { MakeSeason("Pool"); }

  void WriteCard(const ScheduleCardContent& content) { WritePoolCard(folders, content); }

  std::string Cell(int row, int col) { return w.FlexGrid.TextMatrix(row, col); }

  std::vector<std::string> WeekList() {
    std::vector<std::string> items;
    for (int i = 0; i < w.CmbWeek.ListCount(); ++i) items.push_back(w.CmbWeek.List(i));
    return items;
  }

  // Gives the week list expected for a season of that many weeks, one WeekListText per week from 1
  // up.
  static std::vector<std::string> ListOf(int weeks) {
    std::vector<std::string> items;
    for (int week = 1; week <= weeks; ++week) items.push_back(WeekListText(week));
    return items;
  }

  // Every team cell of the grid, row by row.
  std::vector<std::pair<std::string, std::string>> TeamCells() {
    std::vector<std::pair<std::string, std::string>> cells;
    // Runs from row 0, so the header row's team cells are compared too.
    for (int row = 0; row < GridRows; ++row) cells.emplace_back(Cell(row, VisitorColumn), Cell(row, HomeColumn));
    return cells;
  }
};

// Week 1 of the sample has 15 games and a Tampa Bay at Tennessee tie-breaker; week 2 has 14 games
// and Carolina at Buffalo.
TEST_F(WeekGames, TheSampleFillsEachWeekAndItsTieBreakerGame) {
  const struct {
    int index;
    int games;
    const char* first;
    const char* tieVisitor;
    const char* tieHome;
  } weeks[] = {{0, 15, "Arizona", "Tampa Bay", "Tennessee"}, {1, 14, "Washington", "Carolina", "Buffalo"}};
  // The card is applied once in SetWeekGamesMode before the loop, so that week 2 exists to be
  // selected.
  WriteCard(SampleScheduleCard());
  // week 1 first, which also gives the season its second week
  store.ApplyScheduleCard(ScheduleCardMode::SetWeekGamesMode);
  for (const auto& week : weeks) {
    SCOPED_TRACE(week.index + 1);
    // The team cells are cleared first, so every filled cell the checks find was written by this
    // SetWeekGames call.
    for (int row = 0; row < GridRows; ++row) {
      w.FlexGrid.SetTextMatrix(row, VisitorColumn, "");
      w.FlexGrid.SetTextMatrix(row, HomeColumn, "");
    }
    // The dirty flag is reset so the check that follows shows that this call set it.
    w.SetWeekDirty(0);
    SelectWeek(week.index);
    store.SetWeekGames();
    EXPECT_EQ(w.WeekDirty(), 1);
    EXPECT_EQ(Cell(FirstGameRow, VisitorColumn), week.first);
    // Game rows up to the week's game count have a home team, and the rows after it stay empty.
    for (int game = 1; game <= MaxGamesPerWeek; ++game)
      EXPECT_EQ(Cell(GameRowOf(game), HomeColumn).empty(), game > week.games) << game;
    EXPECT_EQ(Cell(TieBreakerRow, VisitorColumn), week.tieVisitor);
    EXPECT_EQ(Cell(TieBreakerRow, HomeColumn), week.tieHome);
    EXPECT_EQ(Cell(HeaderRow, VisitorColumn), "");
  }
}

// Teams comes from the card with 31 rows, six name fields and its index. After Arizona's Name2 is
// edited, a second call must give back the card's empty Name2, so the table is replaced rather
// than kept. No transaction may be left open.
TEST_F(WeekGames, TheCardsTeamsReplaceTheSeasonsEachTime) {
  WriteCard(SampleScheduleCard());
  store.SetWeekGames();
  ASSERT_EQ(RecordCount("Teams"), 31);
  EXPECT_EQ(FieldNames("Teams"), (std::vector<std::string>{"Team", "Name1", "Name2", "Name3", "Name4", "Name5"}));
  EXPECT_TRUE(HasIndex(Season(), "Teams"));
  Season().Execute("UPDATE Teams SET Name2 = 'Cards' WHERE Team = ?;", {"Arizona"});
  store.SetWeekGames();
  EXPECT_EQ(RecordCount("Teams"), 31);
  EXPECT_EQ(Value("Teams", "Name2", "Team = ?", {"Arizona"}), vb::Variant(""));
  EXPECT_EQ(Value("Teams", "Name1", "Team = ?", {"San Francisco"}), vb::Variant("49ers"));
  EXPECT_EQ(Season().TransactionDepth(), 0);
}

TEST_F(WeekGames, ALongerCardGrowsTheSeasonWithoutSwitchingWeeks) {
  AddPlayerRow("Ann");
  WriteCard(CardOfWeeks(17));
  int switches = 0;
  // A click raised while the caption is not 'Changing Week' counts as a switch. The test expects
  // none, and an empty caption once the call is done.
  w.CmbWeek.Click = [&] {
    if (w.Label1(1).Caption() != "Changing Week") ++switches;
  };
  // A 17-week card on a one-week season gives Registration 17 weeks and week tables 2 to 17 with
  // 21 rows each. Ann's 'Week 17P' total becomes -1, and the list grows to 17 entries while the
  // first week stays selected and shown.
  store.SetWeekGames();
  EXPECT_EQ(Value("Registration", "Weeks"), vb::Variant(17));
  for (int week = 2; week <= 17; ++week) EXPECT_EQ(RecordCount(WeekTableName(week)), 21) << week;
  EXPECT_EQ(Value("WeekTotals", "Week 17P", "Player = ?", {"Ann"}), vb::Variant(-1));
  EXPECT_EQ(WeekList(), ListOf(17));
  EXPECT_EQ(w.CmbWeek.ListIndex(), 0);
  EXPECT_EQ(switches, 0);
  EXPECT_EQ(w.Label1(1).Caption(), "");
  EXPECT_EQ(Cell(FirstGameRow, VisitorColumn), "Arizona");
}

// Each case first sets three weeks, then selects a week and applies a two-week card. The list
// shrinks to two entries unless week 3 is selected, whose card still has a third table; then three
// entries stay. Week3's table survives in every case.
TEST_F(WeekGames, AShorterCardShrinksTheWeekListButNeverPastTheShownWeek) {
  WriteCard(CardOfWeeks(3));
  store.SetWeekGames();
  ASSERT_EQ(WeekList(), ListOf(3));
  const struct {
    int selected;
    int cardWeeks;
    int cardTables;
    int listed;
    const char* firstVisitor;
  } cases[] = {{0, 2, 2, 2, "Arizona"}, {1, 2, 2, 2, "Washington"}, {2, 2, 3, 3, "Visitor 3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    // The three-week card is written and applied again at each case's start, so no case depends on
    // the shrinking done by the one before.
    WriteCard(CardOfWeeks(3));
    store.SetWeekGames();
    SelectWeek(c.selected);
    WriteCard(CardOfWeeks(c.cardWeeks, c.cardTables));
    store.SetWeekGames();
    EXPECT_EQ(WeekList(), ListOf(c.listed));
    EXPECT_EQ(w.CmbWeek.ListIndex(), c.selected) << "the list still names the week in the grid";
    EXPECT_EQ(Value("Registration", "Weeks"), vb::Variant(c.cardWeeks));
    EXPECT_TRUE(Season().TableDefs().Contains("Week3"));
    // The games are those of the week that was selected when the games were asked for.
    EXPECT_EQ(Cell(FirstGameRow, VisitorColumn), c.firstVisitor);
  }
}

TEST_F(WeekGames, EmptySlotsStayEmptyAndRecordsWithoutVisitorAreSkipped) {
  ScheduleCardContent card = SampleScheduleCard();
  // Week 1 of the card has four records. The 'x' pair leaves game 2 empty and clears the 'old'
  // text there. The record with an empty visitor is skipped, so Miami at Detroit fills game 3.
  // Game 5 lies past the card's records and keeps 'kept'.
  card.Games[0] = {{"Dallas", "Denver"}, {"x", "x"}, {"", "Nobody"}, {"Miami", "Detroit"}};
  WriteCard(card);
  w.FlexGrid.SetTextMatrix(GameRowOf(2), VisitorColumn, "old");
  w.FlexGrid.SetTextMatrix(GameRowOf(5), VisitorColumn, "kept");
  store.SetWeekGames();
  EXPECT_EQ(Cell(GameRowOf(1), VisitorColumn), "Dallas");
  EXPECT_EQ(Cell(GameRowOf(2), VisitorColumn), "");
  EXPECT_EQ(Cell(GameRowOf(2), HomeColumn), "");
  EXPECT_EQ(Cell(GameRowOf(3), VisitorColumn), "Miami");
  EXPECT_EQ(Cell(GameRowOf(3), HomeColumn), "Detroit");
  EXPECT_EQ(Cell(GameRowOf(5), VisitorColumn), "kept");
}

TEST_F(WeekGames, AWeekWithoutGamesChangesNoCellAndNoFlag) {
  ScheduleCardContent card = SampleScheduleCard();
  // The week's only record has no visitor, so no game is set: no team cell and no dirty flag may
  // change.
  card.Games[0] = {{"", "Home"}};
  WriteCard(card);
  const auto before = TeamCells();
  store.SetWeekGames();
  EXPECT_EQ(TeamCells(), before);
  EXPECT_EQ(w.WeekDirty(), 0);
}

// Each case builds a bad card and expects the invalid-card message with the case's error number.
// Afterwards the tables, the week count of 1, the list, the team cells and the dirty flag must be
// unchanged, and the pointer must be back to default.
TEST_F(WeekGames, AnInvalidCardIsRefusedAndChangesNothing) {
  const fs::path cardPath = folders.Program() / "Pool" / "Schedule.crd";
  const struct {
    const char* what;
    std::function<void()> make;
    int number;
  } cases[] = {
      {"no weeks", [&] { WriteCard(CardOfWeeks(0, 2)); }, err::InvalidArgument},
      {"18 weeks", [&] { WriteCard(CardOfWeeks(18)); }, err::InvalidArgument},
      {"a week's table missing", [&] { WriteCard(CardOfWeeks(3, 2)); }, err::TableNotFound},
      {"no Teams", [&] {
         WriteCard(SampleScheduleCard());
         // The card is written whole first and then opened again only to drop its Teams table.
         Database card = OpenScheduleCard(cardPath.string());
         card.Execute("DROP TABLE Teams;");
       }, err::TableNotFound},
      {"the season's password", [&] {
         fs::remove(cardPath);
         // The card is built encrypted with the season's password and holds only a Week1 table
         // with a Visitor field. It must still be refused with NotValidPassword.
         Database card = DBEngine::CreateDatabase(cardPath.string(), dbLangGeneral, dbEncrypt);
         card.NewPassword("", SeasonPassword());
         TableDef week = card.CreateTableDef("Week1");
         week.Fields().Append(week.CreateField("Visitor", dbText, 30));
         card.TableDefs().Append(week);
       }, err::NotValidPassword},
      {"not a database", [&] {
         fs::remove(cardPath);
         // 4096 bytes of 'z' in the card's place must give the same password error as a wrongly
         // encrypted card.
         folders.Write("program/Pool/Schedule.crd", std::string(4096, 'z'));
       }, err::NotValidPassword},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    // The tables and team cells are captured before the call, so the refusal can be checked
    // against them.
    const std::vector<std::string> tables = TableNames();
    const auto cells = TeamCells();
    host.ExpectMsgBox("Invalid Schedule Card !\n\nThe file 'Schedule.crd' is not a valid file. (" +
                          std::to_string(c.number) + ")\nTo obtain a Schedule Card contact ",
                      vb::vbOK, "Vandreth");
    store.SetWeekGames();
    host.Verify();
    EXPECT_EQ(TableNames(), tables);
    EXPECT_FALSE(Season().TableDefs().Contains("Teams"));
    EXPECT_EQ(Value("Registration", "Weeks"), vb::Variant(1));
    EXPECT_EQ(WeekList(), ListOf(1));
    EXPECT_EQ(TeamCells(), cells);
    EXPECT_EQ(w.WeekDirty(), 0);
    EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
  }
}

// A pipe, a device or a socket in the card's place: refused at once as an invalid card, and left as it is.
TEST_F(WeekGames, ACardThatIsNoPlainFileIsRefusedAtOnce) {
  const fs::path cardPath = folders.Program() / "Pool" / "Schedule.crd";
  fs::create_directories(cardPath.parent_path());
  for (vb::test::FileKind kind : {vb::test::FileKind::Fifo, vb::test::FileKind::DevZero,
                                  vb::test::FileKind::DevUrandom, vb::test::FileKind::Socket}) {
    SCOPED_TRACE(vb::test::FileKindName(kind));
    // MakeFileOfKind gives an empty string on success. The entry's type is read without following
    // links, so the check after the call sees the entry itself and not its target.
    ASSERT_EQ(vb::test::MakeFileOfKind(kind, cardPath), "");
    const fs::file_type type = fs::symlink_status(cardPath).type();
    host.ExpectMsgBox("Invalid Schedule Card !\n\nThe file 'Schedule.crd' is not a valid file. (3049)", vb::vbOK,
                      "Vandreth");
    // SetWeekGames runs inside RunBounded under a label that names the file kind.
    vb::test::RunBounded(std::string("the games from a ") + vb::test::FileKindName(kind),
                         [this] { store.SetWeekGames(); });
    host.Verify();
    EXPECT_EQ(Cell(FirstGameRow, VisitorColumn), "");
    EXPECT_EQ(w.WeekDirty(), 0);
    EXPECT_EQ(fs::symlink_status(cardPath).type(), type);
  }
}

TEST_F(WeekGames, ACardInUseIsReported) {
  WriteCard(SampleScheduleCard());
  // While holder keeps the card open, SetWeekGames reports error 3045 and sets neither the games
  // nor Teams.
  Database holder = OpenScheduleCard((folders.Program() / "Pool" / "Schedule.crd").string());
  host.ExpectMsgBox("The file 'Schedule.crd' is in use by another application. (3045)", vb::vbOK, "Vandreth");
  store.SetWeekGames();
  EXPECT_EQ(Cell(FirstGameRow, VisitorColumn), "");
  EXPECT_FALSE(Season().TableDefs().Contains("Teams"));
}

TEST_F(WeekGames, WithoutTheSeasonFileNothingIsSet) {
  // The shown season is pointed at 'Gone', which has no folder. Reading the card then fails with
  // error 75 and the 'Cannot set schedule' message, and the dirty flag stays 0.
  w.SetShownSeason("Gone");
  host.ExpectMsgBox("Cannot set schedule.\n\nVandreth has encountered an error accessing the Schedule Card. (75)\nContact ",
                    vb::vbOK, "Vandreth");
  store.SetWeekGames();
  EXPECT_EQ(w.WeekDirty(), 0);
}

TEST_F(WeekGames, WithoutASeasonCardTheUserMayAskForTheSample) {
  const std::string question = "Schedule Card not found.\n\nVandreth needs a Schedule Card to set the games for each week.";
  // Option 0 is selected first, so the test can see that a Yes answer clears it and a No answer
  // keeps it.
  w.OptSelect(0).SetValue(true);
  host.ExpectMsgBox(question, vb::vbNo, "Vandreth");
  store.SetWeekGames();
  EXPECT_FALSE(fs::exists(folders.Program() / "Pool" / "Schedule.crd"));
  EXPECT_TRUE(w.OptSelect(0).Value());

  // A Yes answer writes the sample card as Pool's card but sets no games. The grid is filled only
  // by the next call, which reads the new card.
  host.ExpectMsgBox(question, vb::vbYes, "Vandreth");
  store.SetWeekGames();
  EXPECT_TRUE(fs::exists(folders.Program() / "Pool" / "Schedule.crd"));
  EXPECT_FALSE(w.OptSelect(0).Value());
  EXPECT_EQ(Cell(FirstGameRow, VisitorColumn), "") << "the games come at the next request";
  // The question is asked with the Question icon and the Yes and No buttons.
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbQuestion + vb::vbYesNo);
  store.SetWeekGames();
  EXPECT_EQ(Cell(FirstGameRow, VisitorColumn), "Arizona");
}

// A card shorter than the shown week, applied after an earlier week was saved with players: the save that follows
// writes the shown week's own table and leaves the earlier week as it was.
class ShorterCardThenSave : public WeekStoreTest {
protected:
  // Gives the season three weeks from a card, then fills week 1 and saves it with players. The
  // grid is cleared before and after the save.
  void SetUp() override {
    WeekStoreTest::SetUp();
    WritePoolCard(folders, CardOfWeeks(3));
    store.SetWeekGames();
    ClearGrid();
    FillWeek();
    Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
    ClearGrid();
  }
};

TEST_F(ShorterCardThenSave, WritesTheShownWeeksTable) {
  const std::vector<std::string> firstWeek = Dump("Week1");
  const char* const columns[] = {"Week 1T", "Week 1P", "YTDT", "YTDP", "Wks"};
  std::vector<vb::Variant> totals;
  for (const char* player : {"Ann", "Bob", "Cid"})
    for (const char* column : columns) totals.push_back(Totals(player, column));
  // Week 3 is selected under the guard, so ShownWeek has to be copied from the list by hand.
  SelectWeek(2);
  w.ShownWeek = w.CmbWeek.Text();
  // Two weeks but three tables, so week 3 keeps its games while the season shrinks to two weeks.
  WritePoolCard(folders, CardOfWeeks(2, 3));
  store.SetWeekGames();
  ASSERT_EQ(w.FlexGrid.TextMatrix(FirstGameRow, VisitorColumn), "Visitor 3");
  EXPECT_EQ(w.CmbWeek.Text(), " Week 3");
  // The new games mark the shown week dirty, so the save that follows writes it.
  EXPECT_EQ(w.WeekDirty(), 1);
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  EXPECT_EQ(Dump("Week1"), firstWeek) << "week 1's games and picks are untouched";
  // Week3's first row holds the 'Saved' marker, and its row 3 holds the card's first game.
  EXPECT_EQ(Cell("Week3", 1, "Visitor"), vb::Variant("Saved"));
  EXPECT_EQ(Cell("Week3", 3, "Visitor"), vb::Variant("Visitor 3"));
  std::vector<vb::Variant> after;
  for (const char* player : {"Ann", "Bob", "Cid"})
    for (const char* column : columns) after.push_back(Totals(player, column));
  EXPECT_EQ(after, totals) << "week 1's totals are untouched";
}

}  // namespace
}  // namespace vd::test
