// Picks files saved as e-mails, as mail programs write them, through every way a file is read: Get Picks on a
// player's column, the picks files window's batch and its one-file request, and a file dropped on the grid. The
// picks and the guess are read back from the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>

#include "app/window/picks_chooser.h"
#include "grid/picks_menu.h"
#include "grid/week/week_grid_layout.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "tests/picks/batch_fixture.h"
#include "tests/support/mail/counted_html.h"
#include "tests/support/mail/saved_mails.h"

namespace vd::test {
namespace {

using vb::test::MailBody;
using vb::test::MailBytes;
using vb::test::MailEncoding;
using vb::test::SavedMail;

// Game 5's visitor, a name that needs its charset.
const std::string AccentedTeam = "Montr\u00e9al";

// Game 4's teams stand in the subject only: header lines that reached the parser would pick one of them.
const std::string MailSubject = "Cowboys or Packers this week?";

const std::string MailedPicks = "Hi,\r\nmy picks:\r\nDetroit 6\r\nMiami 9\r\nChiefs 7\r\n" + AccentedTeam +
                                " 8\r\nTie breaker [45]\r\nAnn\r\n";

std::string PlainMail(MailBody body, std::size_t headerBytes = 0) {
  return MailBytes({.Subject = MailSubject, .Bodies = {std::move(body)}, .HeaderBytes = headerBytes});
}

// A soft line break inside "Chiefs" and an encoded blank between "Miami" and its value on the next line.
std::string QuotedPrintableMail() {
  const std::string text = "My picks for this week, and please note that I changed my mind on one: Chiefs 7\r\n"
                           "Miami \r\n9\r\nDetroit 6\r\n" + AccentedTeam + " 8\r\nTie breaker [45]\r\n";
  return PlainMail({.Text = text, .Encoding = MailEncoding::QuotedPrintable});
}

std::string HtmlTableMail() {
  const std::string html =
      "<html><body><p>My picks:</p><table border=1><tr><td>Detroit</td><td>6</td></tr>"
      "<tr><td>Miami</td><td>9</td></tr><tr><td>Chiefs</td><td>7</td></tr><tr><td>Montr&eacute;al</td><td>8</td></tr>"
      "</table><p>Tie&nbsp;breaker [45]</p></body></html>";
  return MailBytes({.Subject = MailSubject,
                    .Bodies = {{.Text = "\r\n", .Encoding = MailEncoding::QuotedPrintable},
                               {.Subtype = "html", .Text = html, .Encoding = MailEncoding::Base64}}});
}

std::string HtmlOnlyMail() {
  const std::string html = "<div>Detroit&nbsp;6<br>Miami 9<br>Chiefs&#32;7<br>Montr&eacute;al 8</div>"
                           "<div>Tie breaker [45] &amp; thanks</div>";
  return PlainMail({.Subtype = "html", .Text = html, .Encoding = MailEncoding::QuotedPrintable});
}

std::size_t Characters(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The picks, then a text without digits or team names up to `length` characters.
std::string PicksOfLength(std::size_t length) {
  std::string text = MailedPicks;
  const std::string filler = "Good luck to everyone in the office pool this week, see you on Monday.\r\n";
  while (Characters(text) + filler.size() <= length) text += filler;
  text += std::string(length - Characters(text) - 2, '.') + "\r\n";
  return text;
}

std::string CutShortMail() {
  const std::string whole = MailBytes({.Subject = MailSubject,
                                       .Bodies = {{.Text = MailedPicks}, {.Subtype = "html", .Text = HtmlOnlyMail()}}});
  return whole.substr(0, whole.size() - 200);
}

// Notes that name no team of the week, standing before the part with the picks.
const std::string AttachmentNote = "Picks attached. Good luck!\r\n";
const std::string ForwardingNote = "Ann asked me to send these on, she is away this week.\r\n";

std::string NoteBesideAttachedPicks() {
  return MailBytes({.Subject = MailSubject,
                    .Bodies = {{.Text = AttachmentNote}},
                    .Attachments = {{.Text = MailedPicks, .FileName = "picks.txt"}}});
}

// Three megabytes of HTML with the picks at its top: a text that passes the limit before it is converted.
std::string LargeHtmlMail() {
  std::string html = "<html><body><p>Detroit 6 Miami 9</p>\r\n";
  for (int i = 0; i < 60000; ++i) html += "<p>Good luck to everyone in the office pool!</p>\r\n";
  return PlainMail({.Subtype = "html", .Text = html + "</body></html>", .Encoding = MailEncoding::Base64});
}

enum class Outcome { Read, TooLong, Damaged };

struct MailCase {
  const char* name;
  std::function<std::string()> file;
  Outcome outcome = Outcome::Read;
  // The HTML parts the reading converts.
  int conversions = 0;
  // The size the message tells of a text over the limit.
  long size = 0;
};

const MailCase Cases[] = {
    {"PlainUtf8", [] { return PlainMail({.Text = MailedPicks}); }},
    {"QuotedPrintable", QuotedPrintableMail},
    {"Base64", [] { return PlainMail({.Text = MailedPicks, .Encoding = MailEncoding::Base64}); }},
    {"HtmlTableBesideABlankTextPart", HtmlTableMail, Outcome::Read, 1},
    {"HtmlOnly", HtmlOnlyMail, Outcome::Read, 1},
    {"Latin1",
     [] { return PlainMail({.Text = MailedPicks, .Charset = "iso-8859-1", .Encoding = MailEncoding::QuotedPrintable}); }},
    {"Forwarded", [] { return vb::test::ForwardedMailBytes(PlainMail({.Text = MailedPicks})); }},
    {"NoteBesideAnAttachedFile", NoteBesideAttachedPicks},
    {"ForwardedBelowANote",
     [] { return vb::test::ForwardedMailBytes(PlainMail({.Text = MailedPicks}), ForwardingNote); }},
    {"EightKilobytesOfHeaderLines", [] { return PlainMail({.Text = PicksOfLength(500)}, 8192); }},
    {"BodyOver3073Characters", [] { return PlainMail({.Text = PicksOfLength(3200)}); }, Outcome::TooLong, 0, 3200},
    // Told by the characters that show, blanks left out: "Detroit6Miami9" and 34 in each paragraph.
    {"LargeHtmlOnly", LargeHtmlMail, Outcome::TooLong, 0, 14 + 34 * 60000},
    {"PlainTextNamedEml", [] { return MailedPicks; }},
    {"CutShort", CutShortMail, Outcome::Damaged},
};

enum class Way { GetPicks, Batch, OneFile, Dropped };

const char* WayName(Way way) {
  static const char* names[] = {"GetPicks", "Batch", "OneFile", "Dropped"};
  return names[static_cast<int>(way)];
}

// What each way tells of a file it cannot read; "" for a way that tells nothing.
std::string Message(const MailCase& mail, Way way) {
  if (mail.outcome == Outcome::TooLong)
    return way == Way::Batch ? ""
                             : "File size: " + std::to_string(mail.size) +
                                   " Bytes.\nPlayer picks files cannot be over 3KB (3072 Bytes).";
  switch (way) {
    case Way::GetPicks: return "Unable to load picks for ANN";
    case Way::Batch: return "Vandreth has encountered an error with this player file:  'Ann.eml' (321)";
    case Way::OneFile: return "Vandreth has encountered an error with this player file.";
    case Way::Dropped: return "Vandreth has encountered an error with this player file. (321)";
  }
  return "";
}

class MailedPicksTest : public BatchTest {
protected:
  void SetUp() override {
    BatchTest::SetUp();
    std::filesystem::remove(PicksPath("Bob.txt"));  // the batch reads Ann's file alone
    w.FlexGrid.SetTextMatrix(GameRowOf(5), VisitorColumn, AccentedTeam);
  }

  // The file read the way given, the message expected when there is one.
  void Read(Way way, const std::string& message) {
    if (way == Way::GetPicks) host.ExpectPopupMenu("Get Picks      ");
    if (!message.empty()) host.ExpectMsgBox(message, vb::vbOK, "Vandreth");
    switch (way) {
      case Way::GetPicks:
        PointAt("Ann");
        ShowPicksMenu(w, 0);
        break;
      case Way::Batch: GetPicksFor(ManyFilesEntry); break;
      case Way::OneFile:
        Open();
        ClickFile("Ann.eml");
        ASSERT_TRUE(vb::UserChoose(Window().CmbPlayers, Entry("Ann")));
        ASSERT_TRUE(vb::UserClick(Window().CmdFile(GetPicksButton)));
        break;
      case Way::Dropped: DropOnGrid({"Ann.eml"}); break;
    }
  }

  vb::test::CountedHtmlText html;
};

class MailedPicksFile : public MailedPicksTest, public ::testing::WithParamInterface<std::tuple<MailCase, Way>> {};

TEST_P(MailedPicksFile, GivesThePicksOfItsBodyOrAClearResultAndNothingWritten) {
  const auto& [mail, way] = GetParam();
  WritePicksFile("Ann.eml", mail.file());
  w.FlexGrid.SetTextMatrix(GameRowOf(1), ColumnOf("Ann"), "Chicago                 2");
  w.SetWeekDirty(0);
  Read(way, mail.outcome == Outcome::Read ? "" : Message(mail, way));
  EXPECT_EQ(html.Conversions(), mail.conversions);
  if (mail.outcome != Outcome::Read) {
    EXPECT_EQ(Pick("Ann", 1), "Chicago 2") << "the column is left as it was";
    EXPECT_EQ(Pick("Ann", 2), "");
    EXPECT_EQ(Guess("Ann"), "");
    EXPECT_EQ(w.WeekDirty(), 0);
    return;
  }
  EXPECT_EQ(Pick("Ann", 1), "Detroit 6");
  EXPECT_EQ(Pick("Ann", 2), "Miami 9");
  EXPECT_EQ(Pick("Ann", 3), "Kansas City 7");
  EXPECT_EQ(Pick("Ann", 4), "") << "nothing from the subject line";
  EXPECT_EQ(Pick("Ann", 5), AccentedTeam + " 8");
  EXPECT_EQ(Guess("Ann"), "45");
  EXPECT_EQ(w.WeekDirty(), 1);
}

INSTANTIATE_TEST_SUITE_P(SavedMails, MailedPicksFile,
                         ::testing::Combine(::testing::ValuesIn(Cases),
                                          ::testing::Values(Way::GetPicks, Way::Batch, Way::OneFile, Way::Dropped)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + WayName(std::get<1>(info.param));
                         });

// Only a ".eml" file is taken for an e-mail: the same mail saved as ".txt" is read as it stands, its base64 body
// hiding the picks and the guess.
TEST_F(MailedPicksTest, AMailSavedAsATxtFileIsReadAsItStands) {
  std::filesystem::remove(PicksPath("Ann.eml"));
  WritePicksFile("Ann.txt", PlainMail({.Text = MailedPicks, .Encoding = MailEncoding::Base64}));
  for (Way way : {Way::GetPicks, Way::Batch}) {
    Read(way, "");
    EXPECT_EQ(Pick("Ann", 1), "") << WayName(way);
    EXPECT_EQ(Guess("Ann"), "") << WayName(way);
  }
}

// Picks written with the teams' aliases are known as picks too, and an alias inside a word of the note ("Chi" in
// "machine") does not make the note the picks.
TEST_F(MailedPicksTest, AttachedPicksByTheirAliasesAreKnownBesideANote) {
  const MailBody picks = {.Text = "Lions 6\r\nDolphins 9\r\n[45]\r\n", .FileName = "picks.txt"};
  WritePicksFile("Ann.eml", MailBytes({.Subject = MailSubject,
                                       .Bodies = {{.Text = "Sent from my machine, picks attached\r\n"}},
                                       .Attachments = {picks}}));
  Read(Way::GetPicks, "");
  EXPECT_EQ(Pick("Ann", 1), "Detroit 6");
  EXPECT_EQ(Pick("Ann", 2), "Miami 9");
  EXPECT_EQ(Guess("Ann"), "45");
}

// A reply: the player's picks on top, the organiser's list of games quoted below an "On ... wrote:" line, as mail
// programs quote. The quoted lines stay part of the text, so the parser's rules meet the list's team names: a team
// picked by its alias is found by its grid name in the list instead, a game left out is named there, and the list's
// game numbers stand right after home teams.
TEST_F(MailedPicksTest, AReplyKeepsTheQuotedListOfGamesInTheText) {
  const std::string picks = "Detroit 6\r\nMiami 9\r\nChiefs 7\r\nDallas 14\r\n" + AccentedTeam +
                            " 8\r\nCarolina 2\r\nArizona 13\r\nBaltimore 3\r\nHouston 12\r\nWashington 4\r\n"
                            "Philadelphia 11\r\nTampa Bay 5\r\nSan Diego 10\r\n[45]\r\n\r\n";
  struct Quote {
    bool numbered;
    std::vector<std::string> column;
  };
  const Quote quotes[] = {
      {false,
       {"Detroit 6", "Miami 9", "Denver 0", "Dallas 14", AccentedTeam + " 8", "Carolina 2", "Arizona 13",
        "Baltimore 3", "Houston 12", "Washington 4", "Philadelphia 11", "Tampa Bay 5", "San Diego 10",
        "Jacksonville 0"}},
      {true,
       {"Detroit 6", "Miami 9", "Denver 4", "Green Bay 5", AccentedTeam + " 8", "Carolina 2", "Arizona 13",
        "Baltimore 3", "Indianapolis 10", "Washington 0", "Pittsburgh 12", "Tampa Bay 0", "St. Louis 14",
        "Jacksonville 0"}},
  };
  for (const Quote& q : quotes) {
    std::string quote = "On Wed, 11 Sep 2024 at 17:02, Pool Office <pool@office.example> wrote:\r\n"
                        "> Week 2, points 1 to 14 once each, the tie breaker in brackets:\r\n";
    int game = 0;
    for (const auto& [visitor, home] : FixtureGames()) {
      ++game;
      quote += "> " + (q.numbered ? std::to_string(game) + ". " : "") + (game == 5 ? AccentedTeam : visitor) +
               " at " + home + "\r\n";
    }
    WritePicksFile("Ann.eml", PlainMail({.Text = picks + quote, .Encoding = MailEncoding::QuotedPrintable}));
    Read(Way::GetPicks, "");
    std::vector<std::string> column;
    for (int g = 1; g <= Games; ++g) column.push_back(Pick("Ann", g));
    EXPECT_EQ(column, q.column) << (q.numbered ? "numbered list" : "plain list");
    EXPECT_EQ(Guess("Ann"), "45");
  }
}

// A mail of exactly `size` bytes: the picks in its text part, and a photo attached in base64 lines filling the rest.
std::string MailWithPhotoOfSize(std::size_t size) {
  std::string mail = "From: Ann <ann@home.example>\r\nTo: pool@office.example\r\nSubject: " + MailSubject +
                     "\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"photo\"\r\n\r\n"
                     "--photo\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + MailedPicks +
                     "--photo\r\nContent-Type: image/jpeg; name=\"photo.jpg\"\r\nContent-Transfer-Encoding: base64\r\n"
                     "Content-Disposition: attachment; filename=\"photo.jpg\"\r\n\r\n";
  const std::string end = "\r\n--photo--\r\n";
  const std::string line = std::string(76, 'Q') + "\r\n";
  mail.reserve(size);
  while (mail.size() + line.size() + end.size() <= size) mail += line;
  mail += std::string(size - mail.size() - end.size(), 'Q');
  return mail + end;
}

// A saved mail may carry what the mail services let through beside the picks, up to its bound of 40 MiB; a byte
// more and it is refused unread, told by its size in bytes.
TEST_F(MailedPicksTest, AMailWithAPhotoAttachedIsReadUpToItsBoundInBytes) {
  constexpr std::size_t Bound = std::size_t{40} << 20;
  WritePicksFile("Ann.eml", MailWithPhotoOfSize(Bound));
  Read(Way::GetPicks, "");
  EXPECT_EQ(Pick("Ann", 1), "Detroit 6");
  EXPECT_EQ(Guess("Ann"), "45");
  WritePicksFile("Ann.eml", MailWithPhotoOfSize(Bound + 1));
  w.FlexGrid.SetTextMatrix(GameRowOf(1), ColumnOf("Ann"), "Chicago                 2");
  Read(Way::GetPicks, "File size: 41943041 Bytes.\nPlayer picks files cannot be over 3KB (3072 Bytes).");
  EXPECT_EQ(Pick("Ann", 1), "Chicago 2") << "left as it was";
}

// The fixtures are what they claim to be: encoded, long in their headers, longer than the limit as files.
TEST(SavedPicksMails, AreShapedAsTheirCasesSay) {
  const std::string quoted = QuotedPrintableMail();
  EXPECT_NE(quoted.find("Chie=\r\nfs 7"), std::string::npos) << quoted;
  EXPECT_NE(quoted.find("Miami=20\r\n9"), std::string::npos) << quoted;
  const std::string base64 = PlainMail({.Text = MailedPicks, .Encoding = MailEncoding::Base64});
  EXPECT_EQ(base64.find("Detroit"), std::string::npos);
  const std::string latin1 = PlainMail({.Text = MailedPicks, .Charset = "iso-8859-1", .Encoding = MailEncoding::QuotedPrintable});
  EXPECT_NE(latin1.find("Montr=E9al"), std::string::npos);
  const std::string headers = PlainMail({.Text = PicksOfLength(500)}, 8192);
  EXPECT_GE(vb::test::HeaderBlockLength(headers), 8192u);
  EXPECT_EQ(Characters(PicksOfLength(500)), 500u);
  EXPECT_GT(headers.size(), 3073u * 2);
  EXPECT_EQ(Characters(PicksOfLength(3200)), 3200u);
  EXPECT_EQ(MailWithPhotoOfSize(100000).size(), 100000u);
}

}  // namespace
}  // namespace vd::test
