// The Qt host's help window, offscreen: the document shown at the topic of the context asked, one window for every
// call, kept above its owner, usable while the owner is disabled, and gone with the owner.
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "platform/qt/form_face.h"
#include "platform/qt/help_window.h"
#include "platform/shell/help.h"
#include "tests/support/forms_fixture.h"

namespace vb::qt {
namespace {

// Topics far enough apart that each must be scrolled to.
std::string FixtureDocument() {
  std::string filler;
  for (int i = 0; i < 60; ++i) filler += "<p>Filler line " + std::to_string(i) + ".</p>\n";
  return "<html><head><title>Fixture Help</title></head><body>\n<h1><a name=\"contents\">Contents</a></h1>\n" +
         filler + "<h2><a name=\"context-2\">Topic two</a></h2>\n" + filler +
         "<h2><a name=\"context-5\">Topic five</a></h2>\n" + filler + filler + "</body></html>\n";
}

class HelpWindowTest : public test::FormsTest {
protected:
  void SetUp() override {
    host.ShowsHelpWindow = true;
    owner.Move(0, 0, 6000, 4500);
    owner.Show();
    SetHelpOwner(&owner);
  }
  void TearDown() override {
    SetHelpOwner(nullptr);
    FormsTest::TearDown();
  }
  HelpWindow* Help() { return host.ShownHelp(); }
  // The text of the block at the top of the help window's view.
  std::string TopOfView() {
    QCoreApplication::processEvents();
    return Help()->Browser()->cursorForPosition(QPoint(4, 4)).block().text().toStdString();
  }
  std::string document = folders.Write("program/Fixture.html", FixtureDocument()).string();
  Form owner{"Owner"};
};

TEST_F(HelpWindowTest, ShowsTheTopicOfTheContextAskedAtTheTopOfItsView) {
  ShowHelp(document, 5);
  ASSERT_NE(Help(), nullptr);
  EXPECT_TRUE(Help()->isVisible());
  EXPECT_EQ(Help()->windowTitle(), "Fixture Help");
  EXPECT_EQ(TopOfView(), "Topic five");
  ShowHelp(document, 2);
  EXPECT_EQ(TopOfView(), "Topic two");
  ShowHelp(document, HelpContents);
  EXPECT_EQ(TopOfView(), "Contents");
}

TEST_F(HelpWindowTest, OneWindowServesEveryCallAboveItsOwnerAndGoesWithIt) {
  ShowHelp(document, 5);
  HelpWindow* first = Help();
  ShowHelp(document, 2);
  EXPECT_EQ(Help(), first);
  int helpWindows = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) helpWindows += top->objectName() == "HelpWindow";
  EXPECT_EQ(helpWindows, 1);

  FormFace* ownerFace = FormFace::Find(owner);
  ASSERT_NE(ownerFace, nullptr);
  ASSERT_NE(first->windowHandle(), nullptr);
  EXPECT_EQ(first->windowHandle()->transientParent(), ownerFace->windowHandle());
  owner.SetEnabled(false);
  EXPECT_TRUE(first->isEnabled()) << "the help can be read while its owner is disabled";
  owner.SetEnabled(true);

  owner.Unload();
  // The owner's face goes at the next round of events, and the help window with it at the round after.
  for (int round = 0; round < 2; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Help(), nullptr) << "the help window goes with its owner's window";
}

// Without a window manager there is no title bar: the keys close it, wherever its keyboard focus lies.
TEST_F(HelpWindowTest, EscAndCtrlWCloseTheWindow) {
  const struct {
    const char* Keys;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
  } cases[] = {{"Esc", Qt::Key_Escape, Qt::NoModifier}, {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Keys);
    ShowHelp(document, 5);
    ASSERT_NE(Help(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Help()));
    QTest::keyClick(Help()->Browser()->viewport(), c.Key, c.Modifiers);
    EXPECT_FALSE(Help()->isVisible());
  }
  ShowHelp(document, 2);
  EXPECT_TRUE(Help()->isVisible()) << "the closed window serves the next call";
  EXPECT_EQ(TopOfView(), "Topic two");
}

TEST_F(HelpWindowTest, WithoutAnOwnerTheWindowStandsAlone) {
  SetHelpOwner(nullptr);
  ShowHelp(document, 5);
  ASSERT_NE(Help(), nullptr);
  EXPECT_EQ(Help()->windowHandle()->transientParent(), nullptr);
  EXPECT_EQ(TopOfView(), "Topic five");
}

}  // namespace
}  // namespace vb::qt
