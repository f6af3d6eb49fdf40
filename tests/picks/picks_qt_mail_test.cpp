// Saved e-mails read as the organiser reads them: a click on the file in the real list widget of the picks files
// window, which chooses its player, then a click on the real "&Get Picks" button.
#include <gtest/gtest.h>

#include <QListWidget>

#include "platform/forms/constants.h"
#include "tests/picks/picks_window_fixture.h"
#include "tests/support/mail/counted_html.h"
#include "tests/support/real_input.h"
#include "tests/support/mail/saved_mails.h"

namespace vd::test {
namespace {

class QtMailedPicks : public PicksWindowTest {
protected:
  // The player's file clicked in the list and Get Picks clicked, as the user clicks them.
  void GetPicksClicked(const std::string& file) {
    PointAt("Ann");
    FrmFile& f = Open();
    auto* list = qobject_cast<QListWidget*>(vb::test::WidgetOf(f.File1));
    ASSERT_NE(list, nullptr);
    const QRect item = list->visualItemRect(list->item(FileRow(file)));
    vb::test::ClickWidget(f.File1, Qt::LeftButton, list->viewport()->mapTo(list, item.center()));
    ASSERT_EQ(Chosen(), "Ann");
    vb::test::ClickWidget(f.CmdFile(GetPicksButton));
  }

  vb::test::CountedHtmlText html;
};

TEST_F(QtMailedPicks, TheClickedGetPicksReadsThePicksAttachedBesideANote) {
  WritePicksFile("Ann.eml", vb::test::MailBytes({.Bodies = {{.Text = "Picks attached. Good luck!\r\n"}},
                                                 .Attachments = {{.Text = "Detroit 6\r\nMiami 9\r\n[45]\r\n",
                                                                  .FileName = "picks.txt"}}}));
  GetPicksClicked("Ann.eml");
  EXPECT_EQ(Pick("Ann", 1), "Detroit 6");
  EXPECT_EQ(Pick("Ann", 2), "Miami 9");
  EXPECT_EQ(Guess("Ann"), "45");
}

// A megabyte of picks and wishes in an HTML-only mail: the size message at once, the HTML never converted.
TEST_F(QtMailedPicks, TheClickedGetPicksRefusesALargeHtmlMailUnconverted) {
  std::string body = "<div>Detroit 6</div>";
  while (body.size() < 1'000'000) body += "<div>Miami 9 and good luck to all of you</div>";
  WritePicksFile("Ann.eml", vb::test::MailBytes({.Bodies = {{.Subtype = "html", .Text = body}}}));
  w.FlexGrid.SetTextMatrix(GameRowOf(1), ColumnOf("Ann"), "Chicago                 2");
  host.ExpectMsgBox(" Bytes.\nPlayer picks files cannot be over 3KB (3072 Bytes).", vb::vbOK, "Vandreth");
  GetPicksClicked("Ann.eml");
  EXPECT_EQ(html.Conversions(), 0);
  EXPECT_EQ(Pick("Ann", 1), "Chicago 2");
}

}  // namespace
}  // namespace vd::test
