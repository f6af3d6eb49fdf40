// Enter held down on the season dialog's real widgets: the key repeats while OK's command pauses, and as each of
// its message boxes is answered. One press runs one command, and the dialog closes once, under whatever was
// still on the stack of the first press.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "platform/forms/constants.h"
#include "platform/qt/form_face.h"
#include "tests/store/commands/season_command_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

struct Box {
  const char* prompt;
  int answer;
};

struct HeldEnter {
  const char* name;
  int command;
  const char* typed;
  std::vector<Box> boxes;  // asked once each, in order
  const char* shown;       // the season shown afterwards
  bool other = false;      // the season Other is there to open or replace
  bool changed = false;    // the shown week has changes
  bool players = false;    // Pool has players to offer a new season
};

class SeasonDialogHeldEnter : public SeasonCommandTest, public ::testing::WithParamInterface<HeldEnter> {
protected:
  // The key repeats where the keyboard is, as long as the dialog is there to take it; the rest of the pause runs
  // the events the repeat left behind.
  void Repeat() {
    for (int i = 0; i < 2 && Dialog().Visible(); ++i) {
      if (QWidget* keys = vb::test::FocusWidgetOf(Dialog())) QTest::keyClick(keys, Qt::Key_Return), ++repeats;
      QCoreApplication::processEvents();
    }
  }
  void HoldEnterThroughPauses(int pauses) {
    for (int n = 1; n <= pauses; ++n) host.Clock().AtPause(n, [this] { Repeat(); });
    host.WhenMsgBoxAnswered = [this](const std::string&) { Repeat(); };
  }
  int repeats = 0;
};

TEST_P(SeasonDialogHeldEnter, RunsTheCommandOnceAndClosesTheDialog) {
  const HeldEnter& c = GetParam();
  if (c.other) MakeOtherSeason("Other");
  if (c.players) {
    GivePoolPlayers({"Ann", "Bob"}, {"Ann", "Bob"});
    LoadShownWeek();
  }
  if (c.changed) w.SetWeekDirty(1);
  for (const Box& b : c.boxes) host.ExpectMsgBox(b.prompt, b.answer, "Vandreth");
  w.MnuFile_Click(c.command);
  ASSERT_TRUE(Dialog().Visible());
  vb::test::TypeKeys(Dialog().TxtFile, c.typed);
  ASSERT_EQ(Dialog().TxtFile.Text(), c.typed);
  HoldEnterThroughPauses(40);
  int commands = 0;
  w.ChkPopUp.Click = [&commands, wired = w.ChkPopUp.Click, this] {
    if (w.ChkPopUp.Value() == SeasonCommandRequest) ++commands;
    wired();
  };

  vb::test::PressKey(Dialog(), Qt::Key_Return);
  host.WhenMsgBoxAnswered = nullptr;
  vb::test::RunEvents();

  EXPECT_GT(repeats, 0) << "Enter repeated while the command ran";
  EXPECT_EQ(commands, 1) << "season commands run";
  EXPECT_EQ(host.MsgBoxPrompts().size(), c.boxes.size()) << "each question asked once";
  EXPECT_FALSE(Dialog().Visible());
  EXPECT_FALSE(Dialog().Loaded());
  EXPECT_EQ(vb::qt::FormFace::Find(Dialog()), nullptr);
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.ChkPopUp.Value(), 0);
  EXPECT_EQ(w.RunState, Idle);
  EXPECT_EQ(w.ShownSeason(), c.shown);
  EXPECT_EQ(ReadSetting("Last"), std::string(c.shown) + ".vdr");
  ASSERT_NE(w.SeasonDb, nullptr);
  EXPECT_EQ(fs::path(w.SeasonDb->Name()).filename(), std::string(c.shown) + ".vdr");
}

constexpr Box SaveWeek{"Save Changes to Week 1 (Pool)", vb::vbYes};
constexpr Box NoCard{"This season does not have a Schedule Card.", vb::vbNo};

const HeldEnter Cases[] = {
    {"NewOfTheShownSeason", NewSeasonCommand, "Pool", {}, "Pool"},
    {"OpenOfTheShownSeason", OpenSeasonCommand, "Pool", {}, "Pool"},
    {"SaveAsOfTheShownSeason", SaveSeasonAsCommand, "Pool", {}, "Pool"},
    {"OpenOfAnotherSeason", OpenSeasonCommand, "Other", {}, "Other", true},
    {"OpenOfAnotherSeasonSavingTheChangedWeek", OpenSeasonCommand, "Other", {SaveWeek}, "Other", true, true},
    {"NewSeason", NewSeasonCommand, "Fresh", {NoCard}, "Fresh"},
    {"NewSeasonWithThePlayersOfTheSeasonLeft",
     NewSeasonCommand,
     "Fresh",
     {{"Do you want to use the players from this season?", vb::vbYes}, NoCard},
     "Fresh",
     false,
     false,
     true},
    {"OpenOfANameNotListedCreatesIt",
     OpenSeasonCommand,
     "Fresh",
     {{"The season FRESH does not exists.\nDo you want to create it?", vb::vbYes}, NoCard},
     "Fresh"},
    {"SaveAsANewName", SaveSeasonAsCommand, "Copy", {}, "Copy"},
    {"SaveAsOverAnotherSeason",
     SaveSeasonAsCommand,
     "Other",
     {{"The season  OTHER already exists.\nDo you want to replace it?", vb::vbYes}},
     "Other",
     true},
};

void PrintTo(const HeldEnter& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Commands, SeasonDialogHeldEnter, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<HeldEnter>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vd::test
