// The Options window as the user meets it: opening, tabs, every option written the moment it changes, the tips,
// the column count entry, closing with the totals rebuild request, and help.

#include "app/window/options_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include <string>
#include <vector>

#include "app/window/help_topics.h"
#include "app/window/main_window.h"
#include "app/settings/settings.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "platform/registry/settings.h"
#include "tests/support/forms_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/screenshot.h"
#include "tests/support/stored_settings.h"

namespace vd {
namespace {

// Sets up the main window with " Week 3" listed and selected and the player label reading "Week By
// Week". It writes an empty help document into the program folder, shows the window, and records
// command box requests.
class OptionsWindowTest : public vb::test::FormsTest {
protected:
  void SetUp() override {
    w.SetUpWindow();
    w.SetUpWeekGrid();
    w.LoadSettings();
    w.ShownWeek = " Week 3";
    w.CmbWeek.Clear();
    w.CmbWeek.AddItem(" Week 3");
    w.CmbWeek.SetListIndex(0);
    w.LblPlayer(1).SetCaption("Week By Week");
    folders.Write(std::filesystem::path("program") / HelpFileName, "<html></html>");
    w.Show();
    // Whatever else answers the command box, the requests written into it are recorded here.
    auto previous = w.TxtBreaker.Change;
    // Records each non-empty text and then calls the earlier handler, so the window's own reaction
    // still runs. Clearing the box is not counted as a request.
    w.TxtBreaker.Change = [this, previous] {
      if (!w.TxtBreaker.Text().empty()) requests.push_back(w.TxtBreaker.Text());
      if (previous) previous();
    };
  }
  void TearDown() override {
    w.Hide();  // the shut-down unloads the options for real only once the main window is hidden
    FormsTest::TearDown();
  }

  // Opens the options through tool menu item 5.
  void Open() { w.MnuTool_Click(5); }
  // Opens the window on the tab whose page holds the control, as the user would go there.
  void OpenOnTab(int tab) {
    Open();
    // UserSelectTab fails when the tab cannot be reached the way a user would, and the assert then
    // stops the test.
    ASSERT_TRUE(vb::UserSelectTab(o.TabStrip1, tab));
  }
  // Clicks CmdOpt(0), which is both the default and the cancel button.
  void Close() { ASSERT_TRUE(vb::UserClick(o.CmdOpt(0))); }
  static void Move(vb::StandardEvents& over) {
    // Controls without a MouseMove handler are left alone.
    if (over.MouseMove) over.MouseMove(0, 0, 100, 100);
  }

  FrmVandreth w;
  // Bound to the window that w owns; w is declared first, so it already exists when this is bound.
  FrmOptions& o = w.options();
  // Texts written into the command box, in order.
  std::vector<std::string> requests;
};

// --- The window and its tabs.

TEST_F(OptionsWindowTest, IsAFixedDialogOutsideTheTaskBar) {
  EXPECT_EQ(o.Caption(), "Options");
  EXPECT_EQ(o.BorderStyle(), vb::vbFixedDialog);
  EXPECT_FALSE(o.ShowInTaskbar());
  EXPECT_TRUE(o.KeyPreview());
  EXPECT_EQ(o.Width(), 3375);
  EXPECT_EQ(o.Height(), 3210);
  // Being both default and cancel lets Enter and Esc each reach the Close button.
  EXPECT_TRUE(o.CmdOpt(0).Default());
  EXPECT_TRUE(o.CmdOpt(0).Cancel());
  EXPECT_EQ(o.CmdOpt(0).Caption(), "&Close");
  EXPECT_EQ(o.CmdOpt(1).Caption(), "?");
  EXPECT_EQ(o.TxtOpt.MaxLength(), 2);
  EXPECT_EQ(o.TxtOpt.Alignment(), vb::vbCenter);
  EXPECT_FALSE(o.LblOptNum.Visible());
  EXPECT_FALSE(o.Box(OptionBox::Macro).Visible());
}

TEST_F(OptionsWindowTest, CarriesEveryCaptionAsDesigned) {
  const std::pair<vb::CheckBox*, const char*> boxes[] = {
      {&o.Box(OptionBox::Auto), "&Automatically Save Changes"},
      {&o.Box(OptionBox::Show), "&Include Teams in Season Stats"},
      {&o.Box(OptionBox::Prompt), "&Prompt Before Removing Players"},
      {&o.Box(OptionBox::Sound), "Soun&ds"},
      {&o.Box(OptionBox::Position), "&Position Players By"},
      {&o.Box(OptionBox::PositionOnSave), "When &Saving"},
      {&o.Box(OptionBox::PositionOnOpen), "When &Opening Week"},
      {&o.Box(OptionBox::SavePosition), "Sa&ve Player Positions"},
      {&o.Box(OptionBox::Macro), "&Use macro in spreadsheet"},
      {&o.Box(OptionBox::Lwt), "Include previous week totals."},
      {&o.Box(OptionBox::Tbe), "Insert additional team column at the end of the spreadsheet."},
      {&o.Box(OptionBox::Atc), "Insert additional team columns."}};
  for (auto [box, caption] : boxes) EXPECT_EQ(box->Caption(), caption);
  EXPECT_EQ(o.FrmOpt(0).Caption(), " First Tie Breaker");
  EXPECT_EQ(o.OptTie(0).Caption(), "Total &Score");
  EXPECT_EQ(o.OptTie(1).Caption(), "&Teams");
  const char* levels[] = {"&Top Level", "&2nd Level", "&3rd Level", "&4th Level"};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(o.OptFolders(i).Caption(), levels[i - 1]);
  EXPECT_EQ(o.LblOpt(2).Caption(), "Choose the level of folders to search through for Picks Files on drive /");
  EXPECT_EQ(o.LblOpt(4).Caption(), " 1st folder only ");
  // Twenty-four blanks separate the sentence from the range note in the same caption.
  EXPECT_EQ(o.LblOpt(5).Caption(), "Enter the number of player columns to insert between the team columns." +
                                       std::string(24, ' ') + "(6 to 12)");
  EXPECT_EQ(o.LblOpt(6).Caption(), "Player sheet style spreadsheet options");
  EXPECT_EQ(o.LblTip(3).Caption(), " Gathering Stats information will be lengthen ");
  EXPECT_EQ(o.LblTip(4).Caption(), " Player information is automatically saved ");
}

TEST_F(OptionsWindowTest, EachTabShowsExactlyItsOwnPage) {
  const char* captions[] = {"General", " Save ", " Search ", " Sheet "};
  // FrmOpt pages 1, 2, 5 and 6 belong to tabs 0 to 3, in that order.
  const int pages[] = {1, 2, 5, 6};
  Open();
  ASSERT_EQ(o.TabStrip1.TabCount(), 4);
  // Tabs are visited out of order so each check covers pages left visible by an earlier tab, not
  // just the next one.
  for (int tab : {3, 1, 2, 0}) {
    SCOPED_TRACE(tab);
    EXPECT_EQ(o.TabStrip1.TabCaption(tab), captions[tab]);
    ASSERT_TRUE(vb::UserSelectTab(o.TabStrip1, tab));
    for (int t = 0; t < 4; ++t) EXPECT_EQ(o.FrmOpt(pages[t]).Visible(), t == tab) << "page of tab " << t;
  }
}

// --- Opening.

TEST_F(OptionsWindowTest, OpensTopmostBesideTheDisabledMainWindow) {
  w.Move(300, 150, w.Width(), w.Height());
  Open();
  EXPECT_FALSE(w.Enabled());
  EXPECT_TRUE(o.Visible());
  EXPECT_TRUE(o.Topmost());
  EXPECT_EQ(vb::Form::ActiveForm(), &o);
  // The window opens half its own width right of the main window's left edge: 300 + 3375 / 2 =
  // 1987, level with its top.
  EXPECT_EQ(o.Left(), 300 + 3375 / 2);
  EXPECT_EQ(o.Top(), 150);
  EXPECT_EQ(o.TabStrip1.SelectedItem(), 0);
}

TEST_F(OptionsWindowTest, TheWorkbookRequestShowsTheSheetTabAndALaterOpeningKeepsIt) {
  // While the sheet-style menu caption reads "&Options" without the dots, opening lands on the
  // Sheet tab. The caption is restored straight after.
  w.MnuSStyle(3).SetCaption("&Options");
  Open();
  w.MnuSStyle(3).SetCaption("&Options...");
  EXPECT_EQ(o.TabStrip1.TabCaption(o.TabStrip1.SelectedItem()), " Sheet ");
  EXPECT_TRUE(o.FrmOpt(6).Visible());
  Close();
  Open();
  // A later opening keeps the tab last shown rather than going back to the first.
  EXPECT_EQ(o.TabStrip1.SelectedItem(), 3);
  EXPECT_TRUE(o.FrmOpt(6).Visible());
}

// --- Options written the moment they change.

struct BoxCase {
  int box;
  int tab;
};

class OptionsBoxTest : public OptionsWindowTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(OptionsBoxTest, AClickWritesTheBoxAndOnlyTheBoxAtOnce) {
  const BoxCase c = GetParam();
  OpenOnTab(c.tab);
  const auto before = vb::GetAllSettings(SettingsAppName(), "File");
  vb::CheckBox& box = o.ChkOpt(c.box);
  // Value is 0 or 1, so 1 - start is the flipped state.
  const int start = box.Value();
  ASSERT_TRUE(vb::UserClick(box));
  EXPECT_EQ(box.Value(), 1 - start);
  EXPECT_EQ(ReadSetting(KeyOf(OptionBoxes[c.box].Kept)), std::to_string(1 - start));
  auto after = vb::GetAllSettings(SettingsAppName(), "File");
  // One more setting means the box's key was absent before the click and nothing else was written.
  EXPECT_EQ(after.size(), before.size() + 1) << "one key, and nothing else, is written";
  // Space flips the box back, and the key's release writes the restored state.
  ASSERT_TRUE(vb::UserKey(box, vb::vbKeySpace));
  EXPECT_EQ(ReadSetting(KeyOf(OptionBoxes[c.box].Kept)), std::to_string(start))
      << "a key release writes the new state too";
}

// Each case pairs a box with its tab; the test name carries the box index.
INSTANTIATE_TEST_SUITE_P(Boxes, OptionsBoxTest, ::testing::Values(
    BoxCase{0, 1}, BoxCase{1, 0}, BoxCase{2, 0}, BoxCase{3, 0}, BoxCase{4, 1}, BoxCase{5, 1}, BoxCase{6, 1},
    BoxCase{7, 1}, BoxCase{9, 3}, BoxCase{10, 3}, BoxCase{11, 3}),
    [](const auto& info) { return "ChkOpt" + std::to_string(info.param.box); });

TEST_F(OptionsWindowTest, AKeyReleasedOnABoxWithoutChangingItWritesItsState) {
  OpenOnTab(0);
  // Tab moves away without changing the box, yet its release still writes the state, which is
  // checked here.
  ASSERT_TRUE(vb::UserKey(o.Box(OptionBox::Sound), vb::vbKeyTab));
  EXPECT_EQ(ReadSetting("Sound"), "1");
}

TEST_F(OptionsWindowTest, AProgramChangeOfABoxWritesNothing) {
  o.Box(OptionBox::Macro).SetValue(vb::vbUnchecked);
  // A change made by the program writes no key, so reading falls back to the given default.
  EXPECT_EQ(ReadSetting("Macro", "<missing>"), "<missing>");
}

TEST_F(OptionsWindowTest, PositionPlayersByEnablesTheTwoBoxesUnderIt) {
  OpenOnTab(1);
  // The first click disables both boxes below, so the box started out checked.
  ASSERT_TRUE(vb::UserClick(o.Box(OptionBox::Position)));
  EXPECT_FALSE(o.Box(OptionBox::PositionOnSave).Enabled());
  EXPECT_FALSE(o.Box(OptionBox::PositionOnOpen).Enabled());
  // UserClick returns false when the control is disabled.
  EXPECT_FALSE(vb::UserClick(o.Box(OptionBox::PositionOnSave))) << "a disabled box cannot be reached";
  ASSERT_TRUE(vb::UserClick(o.Box(OptionBox::Position)));
  EXPECT_TRUE(o.Box(OptionBox::PositionOnSave).Enabled());
  EXPECT_TRUE(o.Box(OptionBox::PositionOnOpen).Enabled());
}

TEST_F(OptionsWindowTest, TheColumnCountEntryShowsWhileAdditionalColumnsAreChecked) {
  OpenOnTab(3);
  EXPECT_FALSE(o.TxtOpt.Visible());
  // Checking the additional-columns box shows the count entry and its label; unchecking hides both
  // again.
  ASSERT_TRUE(vb::UserClick(o.Box(OptionBox::Atc)));
  EXPECT_TRUE(o.TxtOpt.Visible());
  EXPECT_TRUE(o.LblOpt(5).Visible());
  ASSERT_TRUE(vb::UserClick(o.Box(OptionBox::Atc)));
  EXPECT_FALSE(o.TxtOpt.Visible());
  EXPECT_FALSE(o.LblOpt(5).Visible());
}

TEST_F(OptionsWindowTest, TheTieBreakerOptionsWriteTheirIndex) {
  OpenOnTab(0);
  ASSERT_TRUE(vb::UserClick(o.OptTie(1)));
  EXPECT_EQ(ReadSetting("Tie"), "1");
  EXPECT_TRUE(o.OptTie(1).Value());
  // Space on option 0 chooses it and writes its index, just as a click does.
  ASSERT_TRUE(vb::UserKey(o.OptTie(0), vb::vbKeySpace));
  EXPECT_EQ(ReadSetting("Tie"), "0");
}

TEST_F(OptionsWindowTest, TheSearchLevelsWriteTheirIndexAndTheFourthShowsItsTip) {
  OpenOnTab(2);
  // The order 4, 1, 3, 4, 2 makes the tip on label 4 both appear and disappear more than once.
  for (int level : {4, 1, 3, 4, 2}) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(vb::UserClick(o.OptFolders(level)));
    EXPECT_EQ(ReadSetting("Level"), std::to_string(level));
    EXPECT_EQ(o.LblOpt(4).Visible(), level == 4);
  }
}

// An arrow in an option group moves the focus to the next option, round the group's end, and chooses it; the key's
// release writes the option the window shows chosen.
struct ArrowStep {
  // The key pressed and the option index expected to be chosen after it.
  Qt::Key key;
  int chosen;
};

// Group name, tab (0 for the tie breaker, 2 for the folder levels), setting key, the option
// clicked first, then the arrow steps.
struct ArrowWalk {
  const char* group;
  int tab;
  const char* key;
  int clicked;
  std::vector<ArrowStep> steps;
};

// Prints only the group name, which keeps the failure messages short.
void PrintTo(const ArrowWalk& walk, std::ostream* os) { *os << walk.group; }

class OptionGroupArrows : public OptionsWindowTest, public ::testing::WithParamInterface<ArrowWalk> {
protected:
  vb::ControlArray<vb::OptionButton>& Group() { return GetParam().tab == 0 ? o.OptTie : o.OptFolders; }
  // The option the window shows chosen and has the keyboard on, and the one the model holds chosen and focused.
  std::string Shown() {
    std::string chosen = "none";
    for (vb::OptionButton* opt : Group().Members())
      if (static_cast<QAbstractButton*>(vb::test::WidgetOf(*opt))->isChecked()) chosen = std::to_string(opt->Index());
    for (vb::OptionButton* opt : Group().Members())
      if (QApplication::focusWidget() == vb::test::WidgetOf(*opt)) return chosen + ", focus " + std::to_string(opt->Index());
    return chosen + ", focus elsewhere";
  }
  std::string Held() {
    std::string chosen = "none";
    for (vb::OptionButton* opt : Group().Members())
      if (opt->Value()) chosen = std::to_string(opt->Index());
    for (vb::OptionButton* opt : Group().Members())
      if (o.ActiveControl() == opt) return chosen + ", focus " + std::to_string(opt->Index());
    return chosen + ", focus elsewhere";
  }
};

TEST_P(OptionGroupArrows, StoreTheOptionTheyMoveTo) {
  const ArrowWalk& walk = GetParam();
  OpenOnTab(walk.tab);
  // A real left click at (6, 8) inside the option chooses it and stores its index before any arrow
  // is pressed.
  vb::test::ClickWidget(Group()(walk.clicked), Qt::LeftButton, QPoint(6, 8));
  ASSERT_EQ(ReadSetting(walk.key), std::to_string(walk.clicked));
  for (const ArrowStep& step : walk.steps) {
    SCOPED_TRACE(::testing::Message() << "key " << step.key << " to " << step.chosen);
    vb::test::PressKey(o, step.key);
    // For example, a step to option 4 expects "4, focus 4".
    const std::string want = std::to_string(step.chosen) + ", focus " + std::to_string(step.chosen);
    EXPECT_EQ(Shown(), want) << "what the window shows";
    EXPECT_EQ(Held(), want) << "what the model holds";
    EXPECT_EQ(ReadSetting(walk.key), std::to_string(step.chosen));
  }
  if (walk.tab == 2) {
    EXPECT_EQ(o.LblOpt(4).Visible(), walk.steps.back().chosen == 4) << "the fourth level's tip";
  }
}

// The tie breaker has options 0 and 1 and wraps both ways. The folder levels run 1 to 4, with Down
// wrapping 4 to 1 and Up wrapping 1 to 4, and Left moves like Up and Right like Down.
INSTANTIATE_TEST_SUITE_P(
    Groups, OptionGroupArrows,
    ::testing::Values(
        ArrowWalk{"TieBreakerLeftAndRight", 0, "Tie", 1, {{Qt::Key_Left, 0}, {Qt::Key_Right, 1}}},
        ArrowWalk{"TieBreakerUpAndDown", 0, "Tie", 1, {{Qt::Key_Up, 0}, {Qt::Key_Down, 1}}},
        ArrowWalk{"TieBreakerRoundTheEnds", 0, "Tie", 0, {{Qt::Key_Left, 1}, {Qt::Key_Right, 0}, {Qt::Key_Up, 1}}},
        ArrowWalk{"FolderLevelsDown", 2, "Level", 2, {{Qt::Key_Down, 3}, {Qt::Key_Down, 4}, {Qt::Key_Down, 1}}},
        ArrowWalk{"FolderLevelsUp", 2, "Level", 2, {{Qt::Key_Up, 1}, {Qt::Key_Up, 4}, {Qt::Key_Left, 3}}},
        ArrowWalk{"FolderLevelsRightToTheFourth", 2, "Level", 3, {{Qt::Key_Right, 4}}}),
    [](const auto& info) { return std::string(info.param.group); });

TEST_F(OptionsWindowTest, SixClicksOnTheOrderLabelGoRoundTheCycle) {
  OpenOnTab(1);
  ASSERT_EQ(o.LblOpt(3).Caption(), "A to Z");
  // Each click advances PositionNo through 1, 3, 4, 6, 7 and back to 0, skipping 2 and 5. The
  // hidden LblOptNum carries the same number.
  const std::pair<const char*, const char*> cycle[] = {{"1", "Z to A"},     {"3", "Points"},    {"4", "Teams"},
                                                       {"6", "YTD Points"}, {"7", "YTD Teams"}, {"0", "A to Z"}};
  for (auto [number, caption] : cycle) {
    ASSERT_TRUE(vb::UserClick(o.LblOpt(3)));
    EXPECT_EQ(ReadSetting("PositionNo"), number);
    EXPECT_EQ(o.LblOptNum.Caption(), number);
    EXPECT_EQ(o.LblOpt(3).Caption(), caption);
  }
}

TEST_F(OptionsWindowTest, ClicksOnTheOtherLabelsDoNothing) {
  OpenOnTab(3);
  ASSERT_TRUE(vb::UserClick(o.LblOpt(6)));
  // The order label's cycle belongs to label 3 alone, so a click on label 6 writes no PositionNo.
  EXPECT_EQ(ReadSetting("PositionNo", "<missing>"), "<missing>");
  EXPECT_EQ(o.LblOpt(3).Caption(), "A to Z");
}

// --- Tips.

TEST_F(OptionsWindowTest, TheTipsShowForTheirBoxesAndGoWhenThePointerLeavesTheGeneralPage) {
  OpenOnTab(0);
  // The Show box reveals tip frame 3 and the Prompt box reveals tip frame 4.
  ASSERT_TRUE(vb::UserClick(o.Box(OptionBox::Show)));
  EXPECT_TRUE(o.FrmOpt(3).Visible());
  ASSERT_TRUE(vb::UserClick(o.Box(OptionBox::Prompt)));
  EXPECT_FALSE(o.FrmOpt(3).Visible()) << "a box change first hides both tips";
  EXPECT_TRUE(o.FrmOpt(4).Visible());
  Move(o.FrmOpt(1));
  EXPECT_TRUE(o.FrmOpt(4).Visible()) << "over the General page the tips stay";
  Move(o.OptTie(0));
  EXPECT_FALSE(o.FrmOpt(4).Visible());

  // Each of these places lies outside the General page, and the pointer over any of them must hide
  // the tip.
  const std::vector<vb::StandardEvents*> places = {&o, &o.CmdOpt(0), &o.CmdOpt(1), &o.FrmOpt(0), &o.FrmOpt(2),
                                                   &o.FrmOpt(5), &o.FrmOpt(6)};
  for (vb::StandardEvents* over : places) {
    ASSERT_TRUE(vb::UserClick(o.Box(OptionBox::Prompt)));
    // Two clicks leave the Prompt box as it was and its tip frame shown before each move.
    ASSERT_TRUE(vb::UserClick(o.Box(OptionBox::Prompt)));
    ASSERT_TRUE(o.FrmOpt(4).Visible());
    // Label 4 is forced visible so the check shows the move hides it too.
    o.LblOpt(4).SetVisible(true);
    Move(*over);
    EXPECT_FALSE(o.FrmOpt(4).Visible());
    EXPECT_FALSE(o.LblOpt(4).Visible());
  }
}

// --- The column count entry.

TEST_F(OptionsWindowTest, TheColumnCountTakesDigitsOnlyAndBeepsAtTheRest) {
  OpenOnTab(3);
  ASSERT_TRUE(vb::UserClick(o.Box(OptionBox::Atc)));
  o.TxtOpt.SetSelStart(0);
  // Both characters are selected so typing replaces the whole entry.
  o.TxtOpt.SetSelLength(2);
  // The letter and the minus sign are refused with a beep each, leaving "1" and two beeps.
  ASSERT_TRUE(vb::UserType(o.TxtOpt, "1a-"));
  EXPECT_EQ(o.TxtOpt.Text(), "1");
  EXPECT_EQ(host.Beeps(), 2);
  // A backspace is accepted, so "\b7" replaces the 1 with 7.
  ASSERT_TRUE(vb::UserType(o.TxtOpt, "\b7"));
  EXPECT_EQ(o.TxtOpt.Text(), "7");
  // Only the "1" fits before the two-character limit, and the refused "2" makes no beep.
  ASSERT_TRUE(vb::UserType(o.TxtOpt, "12"));
  EXPECT_EQ(o.TxtOpt.Text(), "71") << "two characters at most";
  EXPECT_EQ(host.Beeps(), 2);
}

struct CountCase {
  const char* typed;
  const char* stored;
};

class ColumnCountTest : public OptionsWindowTest, public ::testing::WithParamInterface<CountCase> {};

// On close an empty entry or a count outside 6 to 12 becomes 9. The result is both stored under
// ATCN and shown in the entry.
TEST_P(ColumnCountTest, ClosingStoresAValidCountElseNine) {
  OpenOnTab(3);
  ASSERT_TRUE(vb::UserClick(o.Box(OptionBox::Atc)));
  o.TxtOpt.SetSelStart(0);
  o.TxtOpt.SetSelLength(2);
  ASSERT_TRUE(vb::UserType(o.TxtOpt, GetParam().typed));
  Close();
  EXPECT_EQ(ReadSetting("ATCN"), GetParam().stored);
  EXPECT_EQ(o.TxtOpt.Text(), GetParam().stored);
}

// 13 is above the range, 5 below it and the empty string has no number, so each becomes 9.
INSTANTIATE_TEST_SUITE_P(Counts, ColumnCountTest, ::testing::Values(
    CountCase{"13", "9"}, CountCase{"5", "9"}, CountCase{"", "9"}, CountCase{"6", "6"}, CountCase{"12", "12"}));

// --- Closing.

TEST_F(OptionsWindowTest, CloseHidesTheWindowAndGivesTheMainWindowBack) {
  Open();
  Close();
  EXPECT_FALSE(o.Visible());
  // Closing hides the window but keeps it loaded. The main window is enabled again with focus on
  // the grid.
  EXPECT_TRUE(o.Loaded());
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
}

TEST_F(OptionsWindowTest, EscAndTheTitleBarCloseItWithoutUnloadingIt) {
  Open();
  ASSERT_TRUE(vb::UserKey(o, vb::vbKeyEscape));
  EXPECT_FALSE(o.Visible());
  EXPECT_TRUE(w.Enabled());
  Open();
  // Closing from the title bar is refused as an unload but still hides the window.
  ASSERT_TRUE(vb::UserClose(o));
  EXPECT_FALSE(o.Visible());
  EXPECT_TRUE(o.Loaded()) << "the unload is cancelled while the main window shows";
  EXPECT_TRUE(w.Enabled());
}

TEST_F(OptionsWindowTest, AtShutDownItUnloadsAndWritesNothing) {
  // With the main window hidden, the unload goes ahead and the File settings stay as they were.
  w.Hide();
  const auto before = vb::GetAllSettings(SettingsAppName(), "File");
  EXPECT_TRUE(o.Unload());
  EXPECT_FALSE(o.Loaded());
  EXPECT_EQ(vb::GetAllSettings(SettingsAppName(), "File"), before);
}

TEST_F(OptionsWindowTest, AChangedTieBreakerAsksForTheTotalsOfTheShownWeek) {
  OpenOnTab(0);
  // Changing the tie breaker makes Close write "R&T" once. The caption becomes "Week 3 Totals",
  // built from the shown week " Week 3" without its leading blank.
  ASSERT_TRUE(vb::UserClick(o.OptTie(1)));
  Close();
  EXPECT_EQ(requests, std::vector<std::string>{"R&T"});
  EXPECT_EQ(w.LblPlayer(1).Caption(), "Week 3 Totals");
}

TEST_F(OptionsWindowTest, ATieBreakerChangedAndChangedBackAsksForNothing) {
  OpenOnTab(0);
  ASSERT_TRUE(vb::UserClick(o.OptTie(1)));
  // Going back to the value the window opened with leaves nothing to rebuild.
  ASSERT_TRUE(vb::UserClick(o.OptTie(0)));
  Close();
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(w.LblPlayer(1).Caption(), "Week By Week");
}

TEST_F(OptionsWindowTest, TheYearToDateTotalsKeepTheirCaptionButAreRebuilt) {
  // The year-to-date caption is kept as it is while the totals are still rebuilt.
  w.LblPlayer(1).SetCaption("YEAR TO DATE");
  OpenOnTab(0);
  ASSERT_TRUE(vb::UserClick(o.OptTie(1)));
  Close();
  EXPECT_EQ(requests, std::vector<std::string>{"R&T"});
  EXPECT_EQ(w.LblPlayer(1).Caption(), "YEAR TO DATE");
}

TEST_F(OptionsWindowTest, APressThatComesBeforeTheWindowIsActivatedStillAsksForTheTotals) {
  // The window system may deliver the activation after a press: the activation is held back until then.
  const std::function<void()> activate = o.Activate;
  int held = 0;
  // The activation is replaced by a counter so it can be delivered only after the press.
  o.Activate = [&] { ++held; };
  Open();
  o.OptTie(1).MouseDown(vb::vbLeftButton, 0, 0, 0);
  ASSERT_EQ(ReadSetting("Tie"), "1");
  o.Activate = activate;
  // Each held activation is replayed with the real handler before closing.
  for (; held > 0; --held)
    if (activate) activate();
  Close();
  EXPECT_EQ(requests, std::vector<std::string>{"R&T"});
}

TEST_F(OptionsWindowTest, EachOpeningComparesWithTheTieBreakerItOpenedWith) {
  OpenOnTab(0);
  ASSERT_TRUE(vb::UserClick(o.OptTie(1)));
  Close();
  requests.clear();
  // The second opening takes the changed value as its starting point, so closing without a change
  // asks for nothing.
  Open();
  Close();
  EXPECT_TRUE(requests.empty()) << "the second opening started from the changed tie breaker";
}

TEST_F(OptionsWindowTest, ComingBackFromHelpKeepsTheRebuildRequest) {
  OpenOnTab(0);
  ASSERT_TRUE(vb::UserClick(o.OptTie(1)));
  ASSERT_TRUE(vb::UserKey(o, vb::vbKeyF1));
  // A separate Help form takes the activation from the options window, the way a help viewer
  // would.
  vb::Form helpWindow("Help");
  helpWindow.Show();
  ASSERT_NE(vb::Form::ActiveForm(), &o);
  ASSERT_TRUE(vb::UserClick(o.OptTie(1)));  // back in the window, activating it again
  Close();
  helpWindow.Hide();
  EXPECT_EQ(requests, std::vector<std::string>{"R&T"});
}

// --- Help.

TEST_F(OptionsWindowTest, HelpOpensItsTopicAfterTheWindowLeftItsTopmostPlace) {
  const std::string document = HelpFilePath();
  // At the moment help is shown, the options window must no longer be topmost.
  host.WhenHelpShown = [&](const vb::test::ScriptedHost::HelpCall&) {
    EXPECT_FALSE(o.Topmost()) << "the help window can come over the options";
  };
  for (bool byButton : {false, true}) {
    SCOPED_TRACE(byButton ? "? button" : "F1");
    const std::size_t before = host.HelpCalls().size();
    OpenOnTab(3);
    ASSERT_TRUE(o.Topmost());
    if (byButton) ASSERT_TRUE(vb::UserClick(o.CmdOpt(1)));
    else ASSERT_TRUE(vb::UserKey(o, vb::vbKeyF1));
    ASSERT_EQ(host.HelpCalls().size(), before + 1);
    // The call names the help document and the topic: 9 from the "?" button and 5 from F1.
    EXPECT_EQ(host.HelpCalls().back(), (vb::test::ScriptedHost::HelpCall{document, byButton ? 9L : 5L, "FrmVandreth"}));
    EXPECT_TRUE(o.Visible());
    EXPECT_FALSE(w.Enabled()) << "help leaves the window open";
    Close();
  }
}

// --- How it looks.

TEST_F(OptionsWindowTest, ShowsEachTabOnScreen) {
  const char* names[] = {"options_general", "options_save", "options_search", "options_sheet"};
  // Checking the additional-columns box and showing tip frame 3 before opening puts them in the
  // General and Sheet pictures.
  o.Box(OptionBox::Atc).SetValue(vb::vbChecked);
  o.FrmOpt(3).SetVisible(true);
  Open();
  for (int tab = 0; tab < 4; ++tab) {
    ASSERT_TRUE(vb::UserSelectTab(o.TabStrip1, tab));
    // The folder tip is forced visible on the Search tab so its picture includes it.
    if (tab == 2) o.LblOpt(4).SetVisible(true);
    QPixmap shot = vb::test::SaveScreenshot(o, names[tab]);
    ASSERT_FALSE(shot.isNull());
    // 3375 twips is 225 pixels at 15 twips per pixel, so the picture must be at least that wide.
    EXPECT_GE(shot.width(), 3375 / 15);
  }
}

}  // namespace
}  // namespace vd
