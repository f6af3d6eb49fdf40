// Help as the organiser reaches it: F1 and the Help menu's contents on the wired main window (ending the edit
// first), the topic each window asks for, the help system's message for a missing document, and the document itself
// shown by the Qt help window.
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/window/help_topics.h"
#include "app/window/long_operation.h"
#include "app/window/options_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "platform/qt/help_window.h"
#include "tests/grid/edit_protocol_fixture.h"

namespace vd::test {
namespace {

using HelpCall = vb::test::ScriptedHost::HelpCall;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The help document that ships with the program, located through the resources folder passed in as
// VANDRETH_RESOURCES_DIR.
const std::string RealDocument = std::string(VANDRETH_RESOURCES_DIR) + "/" + HelpFileName;

class HelpTest : public EditProtocolTest {
protected:
  void SetUp() override {
    EditProtocolTest::SetUp();
    // A minimal document, so help calls find a file; tests that need real topics install the
    // shipped one over it.
    InstallDocument("<html></html>");
  }
  void InstallDocument(const std::string& content) { folders.Write(std::filesystem::path("program") / HelpFileName, content); }
  // The call that opening the contents records: the help file path, the contents context and the
  // main window as owner.
  HelpCall Contents() const { return {HelpFilePath(), vb::HelpContents, "FrmVandreth"}; }
  void PressF1(vb::Form& form) { ASSERT_TRUE(vb::UserKey(form, vb::vbKeyF1)); }
};

TEST_F(HelpTest, F1AndTheHelpItemOpenTheContentsOwnedByTheMainWindow) {
  PressF1(w);
  ASSERT_TRUE(vb::UserChoose(w.MnuAbout(0)));
  // F1 and Help menu item 0 record identical calls.
  EXPECT_EQ(host.HelpCalls(), (std::vector<HelpCall>{Contents(), Contents()}));
}

TEST_F(HelpTest, F1DoesNothingWhileALongOperationRuns) {
  {
    // The totals list's work leaves the window enabled, so the key reaches it.
    LongOperation work(w, {"Filling", 0, 3, false, {}});
    ASSERT_TRUE(BusyFlag(w));
    PressF1(w);
    EXPECT_TRUE(host.HelpCalls().empty());
  }
  PressF1(w);
  EXPECT_EQ(host.HelpCalls(), std::vector<HelpCall>{Contents()});
}

TEST_F(HelpTest, F1CommitsTheOpenEditorFirstAndARefusedValueStopsIt) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "accepted");
    // refuse makes the editor's commit fail; commits is cleared so each pass counts only its own
    // commit.
    refuse = refused;
    commits.clear();
    const std::size_t before = host.HelpCalls().size();
    w.LstPic.SetVisible(true);
    w.TxtPts.SetVisible(true);
    w.CmdList(3).SetVisible(true);
    PressF1(w);
    EXPECT_EQ(commits, std::vector<int>{1}) << "the points editor was committed";
    // An accepted commit hides the points editor and CmdList(3) before help opens, while a refused
    // one leaves both shown and opens no help.
    EXPECT_EQ(w.TxtPts.Visible(), refused);
    EXPECT_EQ(w.CmdList(3).Visible(), refused);
    EXPECT_EQ(host.HelpCalls().size(), before + (refused ? 0 : 1));
  }
}

TEST_F(HelpTest, TheContentsStopTheAutoScrollWithoutFocusingTheGrid) {
  w.NeutralOption().SetFocus();
  // A running auto-scroll, which F1 stops by disabling the timer and setting its interval to 0.
  w.Timer1.SetInterval(300);
  w.Timer1.SetEnabled(true);
  PressF1(w);
  EXPECT_FALSE(w.Timer1.Enabled());
  EXPECT_EQ(w.Timer1.Interval(), 0);
  EXPECT_EQ(w.ActiveControl(), &w.NeutralOption());
  EXPECT_EQ(host.HelpCalls().size(), 1u);
}

TEST_F(HelpTest, EachCallerAsksForItsOwnTopic) {
  w.LoadSettings();
  FrmOptions& o = w.options();
  struct Case {
    const char* Caller;
    std::function<void()> Ask;
    long Context;
  };
  const Case cases[] = {
      {"F1 in the main window", [&] { PressF1(w); }, vb::HelpContents},
      {"Help > Vandreth Help", [&] { vb::UserChoose(w.MnuAbout(0)); }, vb::HelpContents},
      {"F1 in the Options window", [&] { PressF1(o); }, OptionsHelpContext},
      {"the Sheet tab's ?",
       [&] {
         vb::UserSelectTab(o.TabStrip1, 3);
         vb::UserClick(o.CmdOpt(1));
       },
       SheetHelpContext},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Caller);
    // Any context other than the contents is asked from Options, which is opened first through
    // MnuTool_Click(5) and closed afterwards with CmdOpt(0); the owner stays "FrmVandreth" even
    // then.
    const bool inOptions = c.Context != vb::HelpContents;
    if (inOptions) w.MnuTool_Click(5);
    const std::size_t before = host.HelpCalls().size();
    c.Ask();
    ASSERT_EQ(host.HelpCalls().size(), before + 1);
    EXPECT_EQ(host.HelpCalls().back(), (HelpCall{HelpFilePath(), c.Context, "FrmVandreth"}));
    if (inOptions) {
      ASSERT_TRUE(vb::UserClick(o.CmdOpt(0)));
    }
  }
}

TEST_F(HelpTest, AMissingDocumentGivesTheHelpSystemsMessageNamingIt) {
  std::filesystem::remove(HelpFilePath());
  // The message text comes from MissingHelpText for that path, under the title "Help"; no help
  // call is recorded and the window stays enabled.
  host.ExpectMsgBox(vb::MissingHelpText(HelpFilePath()), vb::vbOK, "Help");
  PressF1(w);
  EXPECT_TRUE(host.HelpCalls().empty());
  EXPECT_TRUE(w.Enabled());
}

// Every anchor the document's rich text carries.
std::set<std::string> AnchorsOf(const std::string& html) {
  // The HTML is parsed as Qt rich text and every fragment of every block is walked, so only
  // anchors that Qt keeps are counted.
  QTextDocument doc;
  doc.setHtml(QString::fromStdString(html));
  std::set<std::string> names;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      for (const QString& name : it.fragment().charFormat().anchorNames()) names.insert(name.toStdString());
  return names;
}

TEST_F(HelpTest, TheDocumentHasATopicForEveryContext) {
  const std::set<std::string> anchors = AnchorsOf(ReadFile(RealDocument));
  // Each help context has to map through HelpAnchor to an anchor in the document; a failure prints
  // the context number.
  for (long context : HelpContexts) EXPECT_TRUE(anchors.count(vb::HelpAnchor(context))) << context;
}

TEST_F(HelpTest, TheHelpWindowShowsTheOptionsTopicAskedByF1) {
  InstallDocument(ReadFile(RealDocument));
  host.ShowsHelpWindow = true;
  w.LoadSettings();
  w.MnuTool_Click(5);
  PressF1(w.options());
  vb::qt::HelpWindow* help = host.ShownHelp();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->isVisible());
  // Events are processed so the browser has laid out and scrolled before the block at point (4,
  // 4), near its top-left corner, is read as the first one shown.
  QCoreApplication::processEvents();
  EXPECT_EQ(help->Browser()->cursorForPosition(QPoint(4, 4)).block().text(), "The Options window");
  EXPECT_EQ(help->windowTitle(), "Vandreth Help");
  ASSERT_TRUE(vb::UserClick(w.options().CmdOpt(0)));
}

}  // namespace
}  // namespace vd::test
