// The Stats window: the season statistics command's save as "Auto" and the user decide, the window's place and
// controls, the header that shows a clicked line whole, help, and every way of closing it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <fstream>

#include "app/window/footer_text.h"
#include "app/window/help_topics.h"
#include "picks/picks_files_window.h"
#include "picks/picks_import.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "platform/qt/form_face.h"
#include "tests/support/real_input.h"
#include "tests/support/real_menus.h"
#include "tests/support/screenshot.h"
#include "tests/totals/stats_fixture.h"
#include "totals/stats_window.h"

namespace vd::test {
namespace {

// Adds two saved weeks and lookups of Stats lines by their start to the stats fixture.
class StatsWindowTest : public StatsTest {
protected:
  // Two weeks; the long names make a tie list longer than the header's line.
  void SaveTwoWeeks() {
    MakeWeeks(2);
    // In week 1 all three tie at 20 points and 4 teams; in week 2 Alexandra has 30 and 3,
    // Bartholomew 10 and 2, and Cornelius is absent.
    SaveWeek(1, {{"Alexandra Longname", 20, 4, 1}, {"Bartholomew Longer", 20, 4, 1}, {"Cornelius Longest", 20, 4, 1}});
    SaveWeek(2, {{"Alexandra Longname", 30, 3, 1}, {"Bartholomew Longer", 10, 2, 1}});
  }
  FrmStats& Stats() { return *StatsWindow(); }
  int LineIndex(const std::string& start) {
    for (int i = 0; i < Stats().List1.ListCount(); ++i)
      if (Stats().List1.List(i).rfind(start, 0) == 0) return i;
    ADD_FAILURE() << "no line " << start;
    return 0;
  }
};

TEST_F(StatsWindowTest, TheWindowLiesFixedAndTopmostAtTheMainWindowsCorner) {
  SaveTwoWeeks();
  // The main window is moved to 900, 600, and the Stats window is expected at that same corner.
  w.Move(900, 600, w.Width(), w.Height());
  ChooseSeasonStats();
  ASSERT_TRUE(Stats().Visible());
  EXPECT_EQ(Stats().Left(), 900);
  EXPECT_EQ(Stats().Top(), 600);
  EXPECT_EQ(Stats().Width(), 4575);
  EXPECT_EQ(Stats().Height(), 2925);
  EXPECT_EQ(Stats().Caption(), "Stats");
  EXPECT_TRUE(Stats().Topmost());
  EXPECT_EQ(Stats().BorderStyle(), vb::vbFixedDialog);
  EXPECT_FALSE(Stats().ShowInTaskbar());
  EXPECT_TRUE(Stats().KeyPreview());
  EXPECT_EQ(Stats().LblStats.Caption(), " Vandreth Stats");
  EXPECT_EQ(Stats().LblStats.Width(), 4185);
  EXPECT_EQ(Stats().List1.Left(), 120);
  EXPECT_EQ(Stats().List1.Top(), 720);
  EXPECT_EQ(Stats().MnuPrint.Caption(), "&Print");
  EXPECT_EQ(Stats().MnuCopy.Caption(), "&Copy");
  // The main window stays disabled while the Stats window is shown.
  EXPECT_FALSE(w.Enabled());
}

TEST_F(StatsWindowTest, AClickedLineShowsInTheHeaderWhole) {
  SaveTwoWeeks();
  ChooseSeasonStats();
  // The footer line is FooterText framed by 8 blanks before and 9 after.
  const std::string footer = B(8) + std::string(FooterText) + B(9);
  const int wins = LineIndex("Most Wins");
  const std::string ties = Stats().List1.List(LineIndex("Most Teams (1 Week)"));
  const struct {
    int line;
    std::string header;
  } cases[] = {
      {0, " Vandreth Stats"},
      {LineIndex(B(85)), " Vandreth Stats"},
      {LineIndex(footer), footer},
      {wins, " " + Stats().List1.List(wins)},
      {LineIndex("Most Teams (1 Week)"), " " + ties},
  };
  for (const auto& c : cases) {
    // After every click the frame follows the label's height while its width stays fixed.
    ASSERT_TRUE(vb::UserChoose(Stats().List1, c.line));
    EXPECT_EQ(Stats().LblStats.Caption(), c.header) << c.line;
    EXPECT_EQ(Stats().FrameStats.Height(), Stats().LblStats.Height()) << c.line;
    EXPECT_EQ(Stats().FrameStats.Width(), 4185) << c.line;
  }
  EXPECT_GE(Stats().LblStats.Height(), 300) << "the long tie list wraps: " << ties;
  ASSERT_TRUE(vb::UserChoose(Stats().List1, 1));
  EXPECT_LT(Stats().LblStats.Height(), 300);
}

// A click on a row of the list as the user clicks it, scrolled into sight first.
void ClickRow(const vb::ListBox& list, int row) {
  // Goes through the real Qt list: scrolls the row into view and clicks the centre of its
  // rectangle in the viewport.
  auto* view = qobject_cast<QListWidget*>(vb::test::WidgetOf(list));
  ASSERT_NE(view, nullptr);
  view->scrollToItem(view->item(row));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(row)).center());
  vb::test::RunEvents();
}

// The header's label as the window shows it, whole: its height holds every line the label lays its text in, and
// neither the rule under it nor the list covers it.
void ExpectHeaderShownWhole(FrmStats& stats) {
  vb::test::RunEvents();
  auto* label = qobject_cast<QLabel*>(vb::test::WidgetOf(stats.LblStats));
  ASSERT_NE(label, nullptr);
  const QRect text = label->contentsRect();
  // The label's contents must be at least as tall as its height for its width less the frame on
  // both sides.
  EXPECT_GE(text.height(), label->heightForWidth(label->width()) - 2 * label->frameWidth()) << "no line is clipped";
  // A visible region equal to the whole rectangle means no sibling widget overlaps the label.
  EXPECT_EQ(label->visibleRegion(), QRegion(label->rect())) << "neither the rule nor the list covers any of it";
}

TEST_F(StatsWindowTest, TheHeaderShowsItsTextWholeOverTheRuleAndTheList) {
  SaveTwoWeeks();
  ChooseSeasonStats();
  ExpectHeaderShownWhole(Stats());
  const std::string ties = Stats().List1.List(LineIndex("Most Teams (1 Week)"));
  ClickRow(Stats().List1, LineIndex("Most Teams (1 Week)"));
  ASSERT_EQ(Stats().LblStats.Caption(), " " + ties);
  ASSERT_GE(Stats().LblStats.Height(), 300) << "the line wraps";
  ExpectHeaderShownWhole(Stats());
  vb::test::SaveScreenshot(Stats(), "stats_header_wrapped");
}

// The colours a row of the list shows other than the list's own back colour.
int RowPixelsOff(const vb::ListBox& list, int row) {
  auto* view = qobject_cast<QListWidget*>(vb::test::WidgetOf(list));
  // -1 when the list is not a QListWidget; otherwise pixels of the row's rectangle in a grab of
  // the viewport are counted where they differ from the Base palette colour.
  if (!view) return -1;
  const QImage shown = view->viewport()->grab().toImage();
  const QColor back = view->viewport()->palette().color(QPalette::Base);
  const QRect rect = view->visualItemRect(view->item(row));
  int off = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) off += shown.pixelColor(x, y) != back;
  return off;
}

TEST_F(StatsWindowTest, NoLineShowsSelectedBeforeOneIsClicked) {
  SaveTwoWeeks();
  ChooseSeasonStats();
  // Focus on the list is waited for first, so the checks see the window as it shows with the
  // keyboard.
  ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == vb::test::WidgetOf(Stats().List1); }))
      << "the shown window's list has the keyboard";
  ASSERT_EQ(Stats().List1.List(0), "");
  EXPECT_EQ(Stats().List1.ListIndex(), -1);
  EXPECT_EQ(RowPixelsOff(Stats().List1, 0), 0) << "the empty first line shows the list's back colour alone";
  auto* view = qobject_cast<QListWidget*>(vb::test::WidgetOf(Stats().List1));
  QTest::mouseMove(view->viewport(), view->visualItemRect(view->item(0)).center());
  vb::test::RunEvents();
  EXPECT_EQ(RowPixelsOff(Stats().List1, 0), 0) << "nor with the pointer over it";
  vb::test::SaveScreenshot(Stats(), "stats_unselected");
}

TEST_F(StatsWindowTest, TheCopiedTextRunsFromTheTitleToTheFooterNotice) {
  SaveTwoWeeks();
  ChooseSeasonStats();
  vb::Clipboard.SetText("before");
  ASSERT_TRUE(vb::UserChoose(Stats().MnuCopy));
  const std::string text = vb::Clipboard.GetText();
  // Expected clipboard text: an uppercase title after 21 blanks, every list line but the last two,
  // then the footer after 17 blanks, joined by "\n" alone.
  std::vector<std::string> expected = {B(21) + "VANDRETH STATS"};
  for (int i = 0; i < Stats().List1.ListCount() - 2; ++i) expected.push_back(Stats().List1.List(i));
  expected.push_back(B(17) + std::string(FooterText));
  std::string joined;
  for (const std::string& line : expected) joined += (joined.empty() ? "" : "\n") + line;
  EXPECT_EQ(text, joined) << "LF alone between the lines";
  EXPECT_EQ(expected[1], "") << "the list's first line";
  EXPECT_EQ(expected[expected.size() - 2], "") << "the line before the list's own footer line";
}

// autoSave sets the Auto option; answer is the reply to the save prompt, none when no prompt is
// expected; gathered tells whether the week is saved and the Stats window shown.
struct SaveCase {
  const char* name;
  bool autoSave;
  std::optional<int> answer;
  bool gathered;
};

class StatsSaveTest : public StatsWindowTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(StatsSaveTest, AChangedWeekIsSavedAsAutoOrTheAnswerSays) {
  const SaveCase c = GetParam();
  SaveTwoWeeks();
  w.options().Box(OptionBox::Auto).SetValue(c.autoSave ? vb::vbChecked : vb::vbUnchecked);
  w.options().Box(OptionBox::Show).SetValue(vb::vbChecked);
  // A dirty week makes the command go through its save step.
  w.SetWeekDirty(1);
  if (c.answer)
    host.ExpectMsgBox("Opening the Season Stats Window will automatically save the changes.\nDo you want to continue?",
                      *c.answer, "Vandreth");
  ChooseSeasonStats();
  // The week is clean afterwards only when the statistics were gathered.
  EXPECT_EQ(w.WeekDirty(), c.gathered ? 0 : 1);
  EXPECT_EQ(StatsWindow() != nullptr && Stats().Visible(), c.gathered);
  EXPECT_FALSE(w.StatsWithTeams());
  // On a declined save the main window is left enabled with the grid focused.
  if (!c.gathered) {
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
  }
}

INSTANTIATE_TEST_SUITE_P(Prompt, StatsSaveTest,
                         ::testing::Values(SaveCase{"Auto", true, std::nullopt, true},
                                           SaveCase{"Yes", false, vb::vbYes, true},
                                           SaveCase{"No", false, vb::vbNo, false}),
                         [](const auto& info) { return info.param.name; });

// The picks files window goes before the question about the changed week, so it is gone even when the user then
// declines, and a pause lets it go; a window that is not shown needs no pause.
TEST_F(StatsWindowTest, TheCommandClosesAShownPicksFilesWindowFirst) {
  SaveTwoWeeks();
  const struct {
    const char* Name;
    bool Shown;
    std::optional<int> Answer;  // to the question about the changed week; none for a clean week
  } cases[] = {{"shown, a clean week", true, std::nullopt},
               {"shown, a changed week kept", true, vb::vbNo},
               {"not shown", false, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case gets a new picks files window, shown or not.
    FrmFile& picks = w.picks().NewWindow();
    if (c.Shown) picks.Show();
    if (c.Answer) {
      w.SetWeekDirty(1);
      host.ExpectMsgBox("Do you want to continue?", *c.Answer, "Vandreth");
    }
    // Pauses are counted before the command so only its own pauses are compared.
    const int pauses = host.Clock().Pauses();
    ChooseSeasonStats();
    host.Verify();
    EXPECT_FALSE(picks.Visible());
    if (c.Shown) {
      EXPECT_FALSE(picks.Loaded());
    }
    // Only the clean-week cases expect the statistics, since the changed week is always declined
    // here.
    const bool gathered = !c.Answer;
    EXPECT_EQ(StatsWindow() != nullptr && Stats().Visible(), gathered);
    if (gathered) {
      EXPECT_GT(host.Clock().Pauses(), pauses);
      // Esc closes the Stats window so the next case starts with the main window enabled.
      ASSERT_TRUE(vb::UserKey(Stats(), vb::vbKeyEscape));
    } else {
      // A declined command pauses once if a picks window was shown and not at all otherwise.
      EXPECT_EQ(host.Clock().Pauses(), pauses + (c.Shown ? 1 : 0)) << "the one pause after the window went";
      // The week is made clean for the next case.
      w.SetWeekDirty(0);
    }
  }
}

// The same through the main window's menus, clicked as the user clicks them.
TEST_F(StatsWindowTest, TheClickedMenusCloseTheShownPicksFilesWindowBeforeTheStatsShow) {
  SaveTwoWeeks();
  ASSERT_TRUE(vb::test::ChooseMenu(w, {"&Players", "Player Pi&cks..."}));
  const FrmFile* picks = w.picks().Window();
  ASSERT_NE(picks, nullptr);
  ASSERT_NE(vb::qt::FormFace::Find(*picks), nullptr);
  ASSERT_TRUE(vb::qt::FormFace::Find(*picks)->isVisible());
  // Choosing Season through the real menus must unload the picks window opened just before.
  ASSERT_TRUE(vb::test::ChooseMenu(w, {"&Tools", "&Stats", "S&eason..."}));
  EXPECT_FALSE(picks->Loaded());
  const vb::qt::FormFace* picksFace = vb::qt::FormFace::Find(*picks);
  EXPECT_TRUE(picksFace == nullptr || !picksFace->isVisible()) << "no picks files window beside the statistics";
  ASSERT_NE(StatsWindow(), nullptr);
  ASSERT_NE(vb::qt::FormFace::Find(Stats()), nullptr);
  EXPECT_TRUE(vb::qt::FormFace::Find(Stats())->isVisible());
}

TEST_F(StatsWindowTest, AFailedSaveEndsTheCommandWithTheWindowUsable) {
  SaveTwoWeeks();
  w.options().Box(OptionBox::Auto).SetValue(vb::vbChecked);
  w.options().Box(OptionBox::Show).SetValue(vb::vbChecked);
  w.SetWeekDirty(1);
  // Every record write throws VbError 3163, so the save fails and a message box containing
  // "(3163)" is expected.
  w.store().RecordWritten = [](int) { throw vb::VbError(3163, "The field is too small"); };
  host.ExpectMsgBox("(3163)", vb::vbOK);
  ChooseSeasonStats();
  // After the failure there is no Stats window and the main window is usable, with the bar and its
  // label hidden.
  EXPECT_EQ(StatsWindow(), nullptr);
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_FALSE(w.LblFrm(1).Visible());
  EXPECT_FALSE(w.StatsWithTeams());
}

enum class Closing { Esc, RealEsc, CloseBox, EscAfterHelp };

class StatsClosingTest : public StatsWindowTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(StatsClosingTest, EveryWayOfClosingEnablesTheMainWindow) {
  SaveTwoWeeks();
  ChooseSeasonStats();
  ASSERT_TRUE(Stats().Visible());
  ASSERT_FALSE(w.Enabled());
  switch (GetParam()) {
    case Closing::Esc: ASSERT_TRUE(vb::UserKey(Stats(), vb::vbKeyEscape)); break;
    // RealEsc sends the key through Qt, where Esc goes through the form model's key handling.
    case Closing::RealEsc: vb::test::PressKey(Stats(), Qt::Key_Escape); break;
    case Closing::CloseBox: ASSERT_TRUE(vb::UserClose(Stats())); break;
    case Closing::EscAfterHelp:
      // A minimal help file is written at HelpFilePath before F1 is pressed.
      std::ofstream(HelpFilePath()) << "<html></html>";
      ASSERT_TRUE(vb::UserKey(Stats(), vb::vbKeyF1));
      // F1 makes exactly one help call with the Stats context, owned by the main form.
      ASSERT_EQ(host.HelpCalls().size(), 1u);
      EXPECT_EQ(host.HelpCalls()[0].Context, StatsHelpContext);
      EXPECT_EQ(host.HelpCalls()[0].Owner, "FrmVandreth");
      EXPECT_FALSE(Stats().Topmost()) << "the help window may come over it";
      EXPECT_TRUE(Stats().Visible());
      // Yet it stays above the disabled main window, which would otherwise cover it and seem to hang.
      ASSERT_NE(vb::qt::FormFace::Of(Stats()).windowHandle(), nullptr);
      EXPECT_EQ(vb::qt::FormFace::Of(Stats()).windowHandle()->transientParent(),
                vb::qt::FormFace::Of(w).windowHandle());
      ASSERT_TRUE(vb::UserKey(Stats(), vb::vbKeyEscape));
      break;
  }
  // Each way of closing ends with the window unloaded, the main window enabled and the grid
  // focused.
  EXPECT_FALSE(Stats().Loaded());
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
}

INSTANTIATE_TEST_SUITE_P(Ways, StatsClosingTest,
                         ::testing::Values(Closing::Esc, Closing::RealEsc, Closing::CloseBox,
                                           Closing::EscAfterHelp));

TEST_F(StatsWindowTest, TheToolsMenuOffersTheStatsItemsBySavedWeeks) {
  MakeWeeks(2);
  w.MnuTools_Click();
  // Before any saved week the Tools item 0 is disabled.
  EXPECT_FALSE(w.MnuTool(0).Enabled()) << "no saved week";

  SaveWeek(1, {{"Ann", 10, 2}});
  AddSeasonPlayer("Dee");
  w.MnuTools_Click();
  EXPECT_TRUE(w.MnuTool(0).Enabled());
  // With one player having saved weeks the Season item is hidden, yet Dee, without a saved week,
  // is still listed.
  EXPECT_FALSE(w.MnuStats(0).Visible()) << "one player with saved weeks";
  std::vector<std::string> items;
  for (int i = 2; i <= w.MnuListStats.UBound(); ++i) items.push_back(w.MnuListStats(i).Caption());
  EXPECT_EQ(items, (std::vector<std::string>{"Ann", "Dee"}));
  EXPECT_TRUE(w.MnuListStats(1).Visible());

  // A second player with saved weeks shows the Season item; names sort case-insensitively, so bob
  // falls between Ann and Dee.
  SaveWeek(2, {{"Ann", 10, 2}, {"bob", 5, 1}});
  w.MnuTools_Click();
  EXPECT_TRUE(w.MnuStats(0).Visible());
  items.clear();
  for (int i = 2; i <= w.MnuListStats.UBound(); ++i) items.push_back(w.MnuListStats(i).Caption());
  EXPECT_EQ(items, (std::vector<std::string>{"Ann", "bob", "Dee"}));

  // Without the Teams table the Tools item 0 is disabled again.
  Season().TableDefs().Delete("Teams");
  w.MnuTools_Click();
  EXPECT_FALSE(w.MnuTool(0).Enabled()) << "games never set from the schedule file";
}

}  // namespace
}  // namespace vd::test
