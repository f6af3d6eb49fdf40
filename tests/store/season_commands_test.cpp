// The season commands New, Open and Save As run through the season dialog on real season files: what is asked,
// which files are made, copied, compacted or left alone, and which season the window shows afterwards.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>

#include "app/settings/file_passwords.h"
#include "app/window/mailbox_words.h"
#include "app/settings/settings.h"
#include "platform/files/attributes.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "platform/text/file_bytes.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "store/season_file_care.h"
#include "store/season_layout.h"
#include "tests/store/commands/season_command_fixture.h"
#include "tests/support/disk_steps.h"
#include "tests/support/key_derivations.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;
using namespace vb::dao;

// What every command leaves once it ran or failed: the dialog closed, the window usable, no request pending.
void ExpectCommandEnded(FrmVandreth& w) {
  EXPECT_FALSE(w.SeasonDialog().Visible());
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.ChkPopUp.Value(), 0);
  EXPECT_EQ(w.RunState, Idle);
}

// A forked process that holds a file as an exclusive open holds it, until the object goes.
class OtherProcessHold {
public:
  explicit OtherProcessHold(const std::string& path) {
    int up[2], down[2];
    EXPECT_EQ(::pipe(up), 0);
    EXPECT_EQ(::pipe(down), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      // The parent's own holds stay the parent's: the child keeps none of its descriptors.
      for (int fd = 3; fd < 1024; ++fd)
        if (fd != up[1] && fd != down[0]) ::close(fd);
      const int fd = ::open(path.c_str(), O_RDONLY);
      const char held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
      (void)!::write(up[1], &held, 1);
      char go;
      (void)!::read(down[0], &go, 1);
      ::_exit(0);
    }
    ::close(up[1]);
    ::close(down[0]);
    char held = '?';
    EXPECT_EQ(::read(up[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    ::close(up[0]);
    release_ = down[1];
  }
  ~OtherProcessHold() {
    (void)!::write(release_, "x", 1);
    ::waitpid(pid_, nullptr, 0);
    ::close(release_);
  }

private:
  pid_t pid_ = 0;
  int release_ = -1;
};

class SeasonCommands : public SeasonCommandTest {
protected:
  std::string ShownFile() const { return fs::path(w.SeasonDb->Name()).filename().string(); }
  std::vector<std::string> PlayerFields() {
    std::vector<std::string> names = FieldNames("Week1");
    return {names.begin() + 4, names.end()};
  }
  vb::Variant Player(const std::string& field, const std::string& player) {
    return Value("WeekTotals", field, "Player = ?", {player});
  }
  // The week the list shows loaded, then changed: the first game's visitor is the Bears.
  void ChangeShownWeek() {
    LoadShownWeek();
    w.FlexGrid.SetTextMatrix(FirstGameRow, VisitorColumn, "Bears");
    w.SetWeekDirty(1);
  }
  std::string Card(const std::string& season) const {
    const fs::path card = folders.Program() / season / "Schedule.crd";
    return fs::exists(card) ? Bytes(season + "/Schedule.crd") : "";
  }
};

TEST_F(SeasonCommands, ChoosingTheShownSeasonAgainSavesNothingAndLeavesTheWeekChanged) {
  for (int command : {NewSeasonCommand, OpenSeasonCommand, SaveSeasonAsCommand}) {
    SCOPED_TRACE(command);
    w.SetWeekDirty(1);
    Run(command, "pool");
    ExpectCommandEnded(w);
    EXPECT_EQ(w.WeekDirty(), 1);
    EXPECT_TRUE(w.UndoItemsShown());
    EXPECT_EQ(ShownFile(), "Pool.vdr");
    EXPECT_EQ(w.ShownSeason(), "Pool");
    EXPECT_FALSE(fs::exists(BackupFile())) << "nothing was compacted";
  }
}

TEST_F(SeasonCommands, NewWithThePlayersStartsWeekOneWithTheShownWeeksPlayersInItsColumnOrder) {
  GivePoolPlayers({"Ann", "Bob", "Cy"}, {"Cy", "Ann"});
  ChangeShownWeek();
  host.ExpectMsgBox("Save Changes to Week 1 (Pool)", vb::vbYes, "Vandreth")
      .ExpectMsgBox("Do you want to use the players from this season?", vb::vbYes, "Vandreth")
      .ExpectMsgBox("This season does not have a Schedule Card.", vb::vbNo, "Vandreth");
  std::optional<bool> nextWhileAsked;
  host.WhenMsgBoxAnswered = [&](const std::string& prompt) {
    if (prompt.starts_with("Do you want to use the players")) nextWhileAsked = fs::exists(ProgramPath("Next.vdr"));
  };
  Run(NewSeasonCommand, "Next");
  ExpectCommandEnded(w);
  EXPECT_EQ(nextWhileAsked, false) << "the new season takes its name only with its players in it";
  EXPECT_EQ(ShownFile(), "Next.vdr");
  EXPECT_EQ(w.ShownSeason(), "Next");
  EXPECT_EQ(ReadSetting("Last"), "Next.vdr");
  EXPECT_EQ(PlayerFields(), (std::vector<std::string>{"Cy", "Ann"}));
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, FirstPlayerColumn), "Cy");
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, FirstPlayerColumn + 1), "Ann");
  for (const char* player : {"Ann", "Cy"}) {
    SCOPED_TRACE(player);
    EXPECT_EQ(Player("Current", player), vb::Variant("On"));
    EXPECT_EQ(Player("Week 1T", player), vb::Variant(0));
    EXPECT_EQ(Player("Week 1P", player), vb::Variant(0));
  }
  EXPECT_EQ(Player("Current", "Bob"), vb::Variant("Off"));
  EXPECT_EQ(Player("Week 1T", "Bob"), vb::Variant(-1));
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_EQ(ValueOf("Pool.vdr", "SELECT Visitor FROM Week1 WHERE Row = 3"), vb::Variant("Bears"))
      << "the week left was saved before it was compacted";
  EXPECT_TRUE(fs::exists(BackupFile()));
}

struct CardCase {
  const char* name;
  const char* ownCard;     // in the new season's folder before
  const char* leftCard;    // in the season left's folder
  const char* masterCard;  // in the program folder
  std::optional<std::string> question;
  int answer;
  const char* cardAfter;  // "sample": the sample schedule file
};

class ScheduleSources : public SeasonCommands, public ::testing::WithParamInterface<CardCase> {};

TEST_P(ScheduleSources, ANewSeasonTakesItsScheduleFileFromTheFirstPlaceThatHasOne) {
  const CardCase& c = GetParam();
  if (*c.ownCard) WriteFile("Next/Schedule.crd", c.ownCard);
  if (*c.leftCard) WriteFile("Pool/Schedule.crd", c.leftCard);
  if (*c.masterCard) WriteFile("Schedule.crd", c.masterCard);
  w.OptSelect(SetGamesOption).SetValue(true);
  if (c.question) host.ExpectMsgBox(*c.question, c.answer, "Vandreth");
  Run(NewSeasonCommand, "Next");
  ExpectCommandEnded(w);
  if (std::string(c.cardAfter) == "sample") {
    EXPECT_EQ(Card("Next"), Bytes("Schedule.crd")) << "the sample is the master now, and the season's copy";
    EXPECT_FALSE(w.OptSelect(SetGamesOption).Value());
  } else {
    EXPECT_EQ(Card("Next"), c.cardAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(
    NewSeason, ScheduleSources,
    ::testing::Values(
        CardCase{"ItsOwnFolder", "own card", "left card", "master card", std::nullopt, 0, "own card"},
        CardCase{"TheSeasonLeftAsked", "", "left card", "master card",
                 "Do you want to use the Schedule Card from the previous season?", vb::vbYes, "left card"},
        CardCase{"TheSeasonLeftDeclined", "", "left card", "master card",
                 "Do you want to use the Schedule Card from the previous season?", vb::vbNo, ""},
        CardCase{"TheProgramFolderSilently", "", "", "master card", std::nullopt, 0, "master card"},
        CardCase{"ASampleOffered", "", "", "",
                 "This season does not have a Schedule Card.\nVandreth needs a Schedule Card to set the games for "
                 "each week.\nTo obtain a Schedule Card contact ",
                 vb::vbYes, "sample"}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

TEST_F(SeasonCommands, NewWithTheNameOfAnExistingSeasonOffersToOpenIt) {
  MakeOtherSeason("Other", {"Zed"});
  GivePoolPlayers({"Ann"}, {"Ann"});
  host.ExpectMsgBox("The season  OTHER already exists.\nDo you want to open it?", vb::vbNo, "Vandreth");
  Run(NewSeasonCommand, "Other");
  EXPECT_TRUE(Dialog().Visible()) << "declined: the dialog stays for another name";
  EXPECT_EQ(w.ChkPopUp.Value(), 0);
  EXPECT_EQ(ShownFile(), "Pool.vdr");

  // Yes opens it as Open does: neither the players nor a schedule file are offered.
  host.ExpectMsgBox("The season  OTHER already exists.\nDo you want to open it?", vb::vbYes, "Vandreth");
  PressOk();
  ExpectCommandEnded(w);
  EXPECT_EQ(ShownFile(), "Other.vdr");
  EXPECT_EQ(RecordCount("WeekTotals"), 1);
  EXPECT_EQ(Card("Other"), "");
}

TEST_F(SeasonCommands, CancelInTheSaveQuestionEndsTheCommandWithNothingChanged) {
  w.SetWeekDirty(1);
  host.ExpectMsgBox("Save Changes to Week 1 (Pool)", vb::vbCancel, "Vandreth");
  Run(NewSeasonCommand, "Next");
  ExpectCommandEnded(w);
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbYesNoCancel + vb::vbExclamation);
  EXPECT_EQ(ShownFile(), "Pool.vdr");
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_FALSE(fs::exists(ProgramPath("Next.vdr")));
  EXPECT_FALSE(fs::exists(BackupFile()));
}

// The new season's file cannot be made: its own message, then the name's, titled with the double quote.
TEST_F(SeasonCommands, ANewSeasonWhoseFileCannotBeMadeIsRefusedAsANameAndPoolComesBack) {
  fs::create_directory(ProgramPath("Dir.vdr"));
  host.ExpectMsgBox("Cannot create a new season. (", vb::vbOK, "Vandreth")
      .ExpectMsgBox("DIR\n\nCannot use this name to save a season! (0)", vb::vbOK, "Vandreth\"");
  Run(NewSeasonCommand, "Dir");
  ExpectCommandEnded(w);
  EXPECT_EQ(ShownFile(), "Pool.vdr");
  EXPECT_EQ(RequestWord(w), "");
}

TEST_F(SeasonCommands, TheDefaultSeasonNameIsRefusedForASeasonThatIsNotThere) {
  const std::string name = DefaultSeasonName();
  const std::string capitals = vb::UCase(name);
  const struct {
    int command;
    std::string message;
  } cases[] = {{NewSeasonCommand, capitals + " cannot be used as a season name!"},
               {OpenSeasonCommand, "The season " + capitals + " does not exists."},
               {SaveSeasonAsCommand, capitals + " cannot be used to save a season!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    host.ExpectMsgBox(c.message, vb::vbOK, "Vandreth");
    Run(c.command, name);
    host.Verify();
    EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbExclamation);
    EXPECT_TRUE(Dialog().Visible());
    EXPECT_EQ(w.ChkPopUp.Value(), 0);
    EXPECT_FALSE(fs::exists(ProgramPath(name + ".vdr")));
    ASSERT_TRUE(vb::UserClick(Dialog().CmdNew(1)));
  }
  // A season of that name that is there opens.
  MakeOtherSeason(name);
  Run(OpenSeasonCommand, name);
  EXPECT_EQ(w.ShownSeason(), name);
}

TEST_F(SeasonCommands, OpenOfANameThatIsNotListedCreatesItAsNewDoes) {
  WriteFile("Schedule.crd", "master card");
  w.SetWeekDirty(1);
  host.ExpectMsgBox("The season FRESH does not exists.\nDo you want to create it?", vb::vbYes, "Vandreth")
      .ExpectMsgBox("Save Changes to Week 1 (Pool)", vb::vbNo, "Vandreth");
  Run(OpenSeasonCommand, "Fresh");
  ExpectCommandEnded(w);
  EXPECT_EQ(ShownFile(), "Fresh.vdr");
  EXPECT_EQ(Card("Fresh"), "master card");
  EXPECT_EQ(w.WeekDirty(), 0);
}

TEST_F(SeasonCommands, SaveAsOfAChangedWeekAnsweredNoCopiesTheWeekAsLastSavedAndKeepsTheChangesOnScreen) {
  WriteFile("Pool/Schedule.crd", "Pool's card");
  ChangeShownWeek();
  host.ExpectMsgBox("Save Changes to Week 1 (Pool)", vb::vbNo, "Vandreth");
  Run(SaveSeasonAsCommand, "Copy");
  ExpectCommandEnded(w);
  EXPECT_EQ(ShownFile(), "Copy.vdr");
  EXPECT_EQ(w.ShownSeason(), "Copy");
  EXPECT_EQ(Value("Week1", "Visitor", "Row = 3"), vb::Variant(""));
  EXPECT_EQ(w.FlexGrid.TextMatrix(FirstGameRow, VisitorColumn), "Bears");
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_FALSE(w.UndoItemsShown());
  EXPECT_EQ(Card("Copy"), "Pool's card");
  EXPECT_EQ(ValueOf("Pool.vdr", "SELECT Visitor FROM Week1 WHERE Row = 3"), vb::Variant(""));
}

// A listed season, or a file that appeared after the dialog listed the seasons: each is replaced only on Yes.
TEST_F(SeasonCommands, SaveAsReplacesAnExistingSeasonOnlyWhenTheOrganiserAgrees) {
  for (bool listed : {true, false}) {
    SCOPED_TRACE(listed ? "listed" : "not listed");
    const std::string name = listed ? "Other" : "Late";
    const std::string question =
        "The season  " + vb::UCase(name) + " already exists.\nDo you want to replace it?";
    if (listed) MakeOtherSeason(name, {"Zed"});
    w.MnuFile_Click(SaveSeasonAsCommand);
    if (!listed) MakeOtherSeason(name, {"Zed"});
    ASSERT_TRUE(vb::UserType(Dialog().TxtFile, name));
    host.ExpectMsgBox(question, vb::vbNo, "Vandreth");
    PressOk();
    host.Verify();
    EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbQuestion + vb::vbYesNo + vb::vbDefaultButton2);
    EXPECT_TRUE(Dialog().Visible());
    EXPECT_EQ(ValueOf(name + ".vdr", "SELECT Player FROM WeekTotals"), vb::Variant("Zed"));

    host.ExpectMsgBox(question, vb::vbYes, "Vandreth");
    PressOk();
    ExpectCommandEnded(w);
    EXPECT_EQ(ShownFile(), name + ".vdr");
    EXPECT_EQ(RecordCount("WeekTotals"), 0) << "the season is Pool's copy";
    // Back to Pool for the next round.
    Run(OpenSeasonCommand, "Pool");
  }
}

// A name typed in other letter case than a listed season's means that season's own file: nothing is made beside
// it under the typed spelling, neither a season file nor a season folder, and Last names the file as it lies.
struct LetterCaseCase {
  const char* name;
  int command;
  std::optional<std::string> question;  // answered Yes
  int playersAfter;                     // Other's own player, or none in Pool's copy
  friend void PrintTo(const LetterCaseCase& c, std::ostream* os) { *os << c.name; }
};

class LetterCase : public SeasonCommands, public ::testing::WithParamInterface<LetterCaseCase> {
protected:
  std::vector<std::string> ProgramEntries() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folders.Program())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_P(LetterCase, ANameTypedInOtherCaseMeansTheListedSeasonsOwnFile) {
  const LetterCaseCase& c = GetParam();
  MakeOtherSeason("Other", {"Zed"});
  if (c.question) host.ExpectMsgBox(*c.question, vb::vbYes, "Vandreth");
  Run(c.command, "other");
  ExpectCommandEnded(w);
  EXPECT_EQ(ShownFile(), "Other.vdr");
  EXPECT_EQ(w.ShownSeason(), "Other");
  EXPECT_EQ(ReadSetting("Last"), "Other.vdr");
  EXPECT_EQ(RecordCount("WeekTotals"), c.playersAfter);
  for (const std::string& name : ProgramEntries()) EXPECT_FALSE(name.starts_with("other")) << name;
  EXPECT_TRUE(fs::is_directory(folders.Program() / "Other")) << "the season folder is the season's own";

  // Back to Pool, and Other opens again under its own name.
  Run(OpenSeasonCommand, "Pool");
  ASSERT_EQ(ShownFile(), "Pool.vdr");
  Run(OpenSeasonCommand, "Other");
  EXPECT_EQ(ShownFile(), "Other.vdr");
}

INSTANTIATE_TEST_SUITE_P(
    SeasonCommands, LetterCase,
    ::testing::Values(
        LetterCaseCase{"Open", OpenSeasonCommand, std::nullopt, 1},
        LetterCaseCase{"New", NewSeasonCommand, "The season  OTHER already exists.\nDo you want to open it?", 1},
        LetterCaseCase{"SaveAs", SaveSeasonAsCommand, "The season  OTHER already exists.\nDo you want to replace it?",
                       0}),
    [](const ::testing::TestParamInfo<LetterCaseCase>& info) { return std::string(info.param.name); });

// Two season files whose names differ only in letter case are two seasons: the one spelt as typed is opened.
TEST_F(SeasonCommands, OfTwoSeasonsDifferingInCaseTheOneSpeltAsTypedOpens) {
  MakeOtherSeason("Other", {"Zed"});
  MakeOtherSeason("other", {"Amy", "Bea"});
  Run(OpenSeasonCommand, "other");
  ExpectCommandEnded(w);
  EXPECT_EQ(ShownFile(), "other.vdr");
  EXPECT_EQ(RecordCount("WeekTotals"), 2);
}

// Save As over a season replaces its file with the shown season's compacted copy, and leaving the season replaces
// the backup: each copy is on the disk before it takes the file's name.
TEST_F(SeasonCommands, SaveAsPutsTheCopyAndTheBackupOnTheDiskBeforeTheirNames) {
  MakeOtherSeason("Other", {"Zed"});
  host.ExpectMsgBox("The season  OTHER already exists.\nDo you want to replace it?", vb::vbYes, "Vandreth");
  vb::test::DiskSteps steps;
  Run(SaveSeasonAsCommand, "Other");
  ExpectCommandEnded(w);
  ASSERT_EQ(ShownFile(), "Other.vdr");
  for (const std::string& file : {ProgramPath("Other.vdr"), BackupFile()}) {
    SCOPED_TRACE(file);
    EXPECT_GE(steps.RenamesOnto(file), 1);
    EXPECT_TRUE(steps.EveryRenameOntoIsSynced(file));
  }
}

// A key derivation is the costly part of keying a file: the season left is keyed once for its copy and its backup
// both, the season opened once; a new season once, when made, and held on from there. The players carried into a
// new season are the season left's as it was read before it closed, so it is not keyed again for them.
TEST_F(SeasonCommands, EachCommandDerivesTheKeysOfTheFilesItOpens) {
  MakeOtherSeason("Other", {"Zed"});
  struct Case {
    int Command;
    const char* Name;
    int Derivations;
    int CarryPlayers = vb::vbNo;
  } cases[] = {{SaveSeasonAsCommand, "Copy", 2},
               {OpenSeasonCommand, "Other", 2},
               {NewSeasonCommand, "Carried", 2, vb::vbYes},
               {NewSeasonCommand, "Fresh", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Command == NewSeasonCommand)
      host.ExpectMsgBox("Do you want to use the players from this season?", c.CarryPlayers, "Vandreth")
          .ExpectMsgBox("This season does not have a Schedule Card.", vb::vbNo, "Vandreth");
    const vb::test::KeyDerivationCount count;
    Run(c.Command, c.Name);
    host.Verify();
    ExpectCommandEnded(w);
    EXPECT_EQ(count.Counted(), c.Derivations);
    EXPECT_EQ(ShownFile(), std::string(c.Name) + ".vdr");
    if (c.CarryPlayers == vb::vbYes) {
      EXPECT_EQ(RecordCount("WeekTotals"), 1) << "Zed came along";
    }
  }
}

// A season file carried over from another medium, its extension in capitals: the name the list shows means that file
// in every step, opened, replaced, compacted into the backup and named by Last, and no file is made beside it.
class CapitalExtension : public SeasonCommands {
protected:
  void MakeCarriedSeason(const std::string& name, const std::vector<std::string>& players) {
    MakeOtherSeason(name, players);
    fs::rename(ProgramPath(name + ".vdr"), ProgramPath(name + ".VDR"));
  }
  // The season files of the program folder, by their extension in any case.
  std::vector<std::string> SeasonFiles() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folders.Program()))
      if (vb::SameText(e.path().extension().string(), ".vdr")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> Listed() {
    w.MnuFile_Click(OpenSeasonCommand);
    std::vector<std::string> entries;
    for (int i = 0; i < Dialog().List1.ListCount(); ++i) entries.push_back(Dialog().List1.List(i));
    Dialog().Unload();
    return entries;
  }
};

struct CapitalCase {
  const char* name;
  int command;
  std::optional<std::string> question;  // answered Yes
  int playersAfter;                     // Away's own two, or none in Pool's copy
  friend void PrintTo(const CapitalCase& c, std::ostream* os) { *os << c.name; }
};

class CapitalExtensionCommands : public CapitalExtension, public ::testing::WithParamInterface<CapitalCase> {};

TEST_P(CapitalExtensionCommands, TheListedNameMeansItsFileWhateverTheCaseOfItsExtension) {
  const CapitalCase& c = GetParam();
  MakeCarriedSeason("Away", {"Amy", "Bea"});
  EXPECT_EQ(Listed(), (std::vector<std::string>{"", " Away", " Pool"}));
  if (c.question) host.ExpectMsgBox(*c.question, vb::vbYes, "Vandreth");
  Run(c.command, "Away");
  ExpectCommandEnded(w);
  EXPECT_EQ(host.MsgBoxPrompts().size(), c.question ? 1u : 0u) << "no error with the file";
  EXPECT_EQ(ShownFile(), "Away.VDR");
  EXPECT_EQ(w.ShownSeason(), "Away");
  EXPECT_EQ(ReadSetting("Last"), "Away.VDR");
  EXPECT_EQ(RecordCount("WeekTotals"), c.playersAfter);
  EXPECT_EQ(SeasonFiles(), (std::vector<std::string>{"Away.VDR", "Pool.vdr"})) << "nothing made beside it";
  EXPECT_EQ(Listed(), (std::vector<std::string>{"", " Away", " Pool"}));

  // Left for Pool: Away is compacted through the backup back into its own file.
  Run(OpenSeasonCommand, "Pool");
  ASSERT_EQ(ShownFile(), "Pool.vdr");
  EXPECT_TRUE(w.fileCare().BackupBelongsTo("Away.VDR"));
  EXPECT_TRUE(Bytes("Away.VDR") == vb::ReadBinaryFile(BackupFile())) << "the backup is of Away, put back in its file";
  EXPECT_EQ(ValueOf("Away.VDR", "SELECT COUNT(*) FROM WeekTotals"), vb::Variant(c.playersAfter));
  EXPECT_EQ(SeasonFiles(), (std::vector<std::string>{"Away.VDR", "Pool.vdr"}));
}

INSTANTIATE_TEST_SUITE_P(
    SeasonCommands, CapitalExtensionCommands,
    ::testing::Values(
        CapitalCase{"Open", OpenSeasonCommand, std::nullopt, 2},
        CapitalCase{"New", NewSeasonCommand, "The season  AWAY already exists.\nDo you want to open it?", 2},
        CapitalCase{"SaveAs", SaveSeasonAsCommand, "The season  AWAY already exists.\nDo you want to replace it?", 0}),
    [](const ::testing::TestParamInfo<CapitalCase>& info) { return std::string(info.param.name); });

// Two files whose names differ only in the case of the extension are one season name: the list shows it once, and it
// means the file spelt as the program spells its own; the other is left as it is.
TEST_F(CapitalExtension, BesideItsLowerCaseTwinTheNameMeansTheLowerCaseFile) {
  MakeOtherSeason("Away", {"Amy"});
  MakeCarriedSeason("Twin", {"Tom", "Tim"});
  fs::rename(ProgramPath("Twin.VDR"), ProgramPath("Away.VDR"));
  const std::string carried = Bytes("Away.VDR");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"", " Away", " Pool"}));
  Run(OpenSeasonCommand, "Away");
  ExpectCommandEnded(w);
  EXPECT_EQ(ShownFile(), "Away.vdr");
  EXPECT_EQ(RecordCount("WeekTotals"), 1);
  Run(OpenSeasonCommand, "Pool");
  host.ExpectMsgBox("The season  AWAY already exists.\nDo you want to replace it?", vb::vbYes, "Vandreth");
  Run(SaveSeasonAsCommand, "Away");
  ExpectCommandEnded(w);
  EXPECT_EQ(ShownFile(), "Away.vdr");
  EXPECT_EQ(RecordCount("WeekTotals"), 0) << "the copy of Pool";
  EXPECT_TRUE(Bytes("Away.VDR") == carried) << "the other file is left as it is";
  EXPECT_EQ(SeasonFiles(), (std::vector<std::string>{"Away.VDR", "Away.vdr", "Pool.vdr"}));
}

// Beside its twin in capitals the listed name means the lower-case file, however the name is typed: Open opens it, New
// finds it there and opens it, Save As replaces it; the twin is left as it is.
struct SpellingCase {
  const char* command;
  int index;
  std::optional<std::string> question;  // answered Yes
  int players;                          // Away's own one, or none in Pool's copy
  friend void PrintTo(const SpellingCase& c, std::ostream* os) { *os << c.command; }
};

class TwinSpellings : public CapitalExtension,
                      public ::testing::WithParamInterface<std::tuple<SpellingCase, const char*>> {};

TEST_P(TwinSpellings, EverySpellingOfTheListedNameMeansTheLowerCaseFile) {
  const auto& [c, spelling] = GetParam();
  MakeOtherSeason("Away", {"Amy"});
  MakeCarriedSeason("Twin", {"Tom", "Tim"});
  fs::rename(ProgramPath("Twin.VDR"), ProgramPath("Away.VDR"));
  const std::string twin = Bytes("Away.VDR");
  ASSERT_EQ(Listed(), (std::vector<std::string>{"", " Away", " Pool"}));
  if (c.question) host.ExpectMsgBox(*c.question, vb::vbYes, "Vandreth");
  Run(c.index, spelling);
  host.Verify();
  ExpectCommandEnded(w);
  EXPECT_EQ(host.MsgBoxPrompts().size(), c.question ? 1u : 0u) << "no error with the file";
  EXPECT_EQ(ShownFile(), "Away.vdr");
  EXPECT_EQ(w.ShownSeason(), "Away");
  EXPECT_EQ(ReadSetting("Last"), "Away.vdr");
  EXPECT_EQ(RecordCount("WeekTotals"), c.players);
  EXPECT_TRUE(Bytes("Away.VDR") == twin) << "the twin is left as it is";
  EXPECT_EQ(SeasonFiles(), (std::vector<std::string>{"Away.VDR", "Away.vdr", "Pool.vdr"}));
}

INSTANTIATE_TEST_SUITE_P(
    SeasonCommands, TwinSpellings,
    ::testing::Combine(
        ::testing::Values(
            SpellingCase{"Open", OpenSeasonCommand, std::nullopt, 1},
            SpellingCase{"New", NewSeasonCommand, "The season  AWAY already exists.\nDo you want to open it?", 1},
            SpellingCase{"SaveAs", SaveSeasonAsCommand, "The season  AWAY already exists.\nDo you want to replace it?",
                         0}),
        ::testing::Values("Away", "AWAY", "away", "aWAY")),
    [](const ::testing::TestParamInfo<std::tuple<SpellingCase, const char*>>& info) {
      return std::string(std::get<0>(info.param).command) + "_" + std::get<1>(info.param);
    });

// Of the files that differ from the name only in letter case, the one that differs only in its extension is meant.
TEST_F(CapitalExtension, AmongNamesInOtherCaseTheOneSpeltAsTypedBeforeItsExtensionOpens) {
  MakeOtherSeason("AWAY", {"Zed"});
  MakeCarriedSeason("Away", {"Amy", "Bea"});
  Run(OpenSeasonCommand, "Away");
  ExpectCommandEnded(w);
  EXPECT_EQ(ShownFile(), "Away.VDR");
  EXPECT_EQ(RecordCount("WeekTotals"), 2);
}

// A database file without a season's tables, with the password given.
void MakeFileWithoutSeason(const std::string& fileName, const std::string& password) {
  Database db = DBEngine::CreateDatabase(ProgramFile(fileName), dbLangGeneral, dbEncrypt);
  db.NewPassword("", password);
  db.Execute("CREATE TABLE Junk (Id LONG);");
  db.Close();
}
void MakeWrongPasswordSeason(const std::string& fileName) {
  MakeFileWithoutSeason(fileName, "not the season password");
}

struct FailureCase {
  const char* name;  // Bad: a wrong password; Held: another process holds it
  const char* message;
};

class OpenFailures : public SeasonCommands, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(OpenFailures, ShowOneMessageAndTheSeasonLeftAgain) {
  const FailureCase& c = GetParam();
  const std::string file = std::string(c.name) + ".vdr";
  std::optional<OtherProcessHold> hold;
  if (file == "Bad.vdr") {
    MakeWrongPasswordSeason(file);
  } else {
    MakeOtherSeason(c.name);
    hold.emplace(ProgramPath(file));
  }
  const std::string before = Bytes(file);
  host.ExpectMsgBox(c.message, vb::vbOK, "Vandreth");
  Run(OpenSeasonCommand, c.name);
  ExpectCommandEnded(w);
  EXPECT_EQ(host.MsgBoxFlags().size(), 1U);
  EXPECT_EQ(ShownFile(), "Pool.vdr");
  EXPECT_EQ(w.ShownSeason(), "Pool");
  EXPECT_EQ(ReadSetting("Last"), "Pool.vdr");
  EXPECT_EQ(RecordCount("Week1"), 21) << "the season left is open and whole";
  EXPECT_TRUE(fs::exists(BackupFile())) << "it was left and compacted on the way";
  EXPECT_EQ(Bytes(file), before);
}

INSTANTIATE_TEST_SUITE_P(
    Open, OpenFailures,
    ::testing::Values(FailureCase{"Bad", "BAD\nVandreth has detected an error with this file!  (3031)"},
                      FailureCase{"Held", "HELD\n\nThis file is in use by another application. (3045)"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The chosen season opened but its week did not load: the grid shows the season left's week as stored again, so
// nothing half loaded can be saved into it.
TEST_F(SeasonCommands, AFailedLoadOfTheChosenSeasonShowsTheWeekLeftAsStored) {
  MakeFileWithoutSeason("Broken.vdr", SeasonPassword());
  SelectWeek(1);
  w.ShownWeek = w.CmbWeek.Text();
  ChangeShownWeek();
  host.ExpectMsgBox("Save Changes to Week 2 (Pool)", vb::vbNo, "Vandreth")
      .ExpectMsgBox("The week could not be loaded. (3078)", vb::vbOK, "Vandreth")
      .ExpectMsgBox("BROKEN\nVandreth has detected an error with this file!  (3078)", vb::vbOK, "Vandreth");
  Run(OpenSeasonCommand, "Broken");
  ExpectCommandEnded(w);
  EXPECT_EQ(ShownFile(), "Pool.vdr");
  EXPECT_EQ(w.CmbWeek.Text(), " Week 2");
  EXPECT_EQ(w.FlexGrid.TextMatrix(FirstGameRow, VisitorColumn), "");
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_FALSE(w.UndoItemsShown());
}

// Not even the season left opens again: the program says so and ends, leaving the files for the next start.
TEST_F(SeasonCommands, WhenTheSeasonLeftCannotBeOpenedAgainTheProgramEnds) {
  MakeWrongPasswordSeason("Bad.vdr");
  const std::string bad = Bytes("Bad.vdr");
  w.MnuFile_Click(OpenSeasonCommand);
  fs::remove(ProgramPath("Pool.vdr"));  // gone while the season was shown
  ASSERT_TRUE(vb::UserType(Dialog().TxtFile, "Bad"));
  host.ExpectMsgBox("BAD\nVandreth has detected an error with this file!  (3031)", vb::vbOK, "Vandreth")
      .ExpectMsgBox("POOL\n\nVandreth cannot open this season again and will close now. (", vb::vbOK, "Vandreth");
  PressOk();
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(w.SeasonDb);
  EXPECT_FALSE(Dialog().Visible());
  EXPECT_EQ(ReadSetting("Last"), "Pool.vdr");
  EXPECT_EQ(Bytes("Bad.vdr"), bad);
}

}  // namespace
}  // namespace vd::test
