// Report files written from the totals list on real files: the title lines, the print zones, each kind's body
// rules, the file names, the text form, and a failed write that leaves the old report whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/window/document_slots.h"
#include "app/window/footer_text.h"
#include "platform/files/file_ops.h"
#include "store/season_layout.h"
#include "tests/platform/german_locale.h"
#include "tests/support/disk_steps.h"
#include "tests/support/report_reading.h"
#include "tests/support/work_leftovers.h"
#include "tests/totals/totals_fixture.h"
#include "totals/make_report.h"
#include "totals/report_file.h"
#include "totals/totals_by_name.h"
#include "totals/totals_rows.h"

namespace vd::test {
namespace {

// Adds a fixed clock so the date in the first title line is the same on every run, plus helpers
// that read the written report back.
class ReportFileTest : public TotalsTest {
protected:
  void SetUp() override {
    TotalsTest::SetUp();
    host.Clock().SetNow({2026, 12, 14, 9, 30, 0, 0});
  }

  // Reports go to the shown season's reports folder under the name given.
  std::filesystem::path ReportPath(const std::string& name) { return ReportsFolder(w.ShownSeason()) + "/" + name; }

  // The report's lines, split at CR LF.
  std::vector<std::string> Report(const std::string& name) { return CrLfLines(ReportPath(name)); }

  // The lines between the four title lines and the footer's two.
  std::vector<std::string> Body(const std::string& name) {
    std::vector<std::string> lines = Report(name);
    // A file shorter than four title lines plus the two-line footer has no body, so an empty
    // vector is returned instead of forming an invalid range.
    if (lines.size() < 6) return {};
    return {lines.begin() + 4, lines.end() - 2};
  }

  // A hand-made list under a caption: the blank first row, the rows, and the usual tail.
  void ListOf(const std::string& caption, const std::vector<TotalsRow>& rows, bool tail = true) {
    w.LblPlayer(1).SetCaption(caption);
    StartTotalsList(w.CmbTotals, 100);
    for (const TotalsRow& r : rows) AppendRow(w.CmbTotals, r);
    if (tail) {
      AppendRow(w.CmbTotals, BlankListRow());
      AppendRow(w.CmbTotals, MakeReportRow(false));
      AppendRow(w.CmbTotals, BlankListRow());
    }
  }

  // Week 3 of three, saved with `players` players named P01, P02... whose points fall by one.
  std::vector<std::string> WeekThree(int players) {
    MakeWeeks(3, 3);
    std::vector<std::string> names;
    for (int i = 1; i <= players; ++i) {
      names.push_back((i < 10 ? "P0" : "P") + std::to_string(i));
      AddPlayer(names.back());
      // P01 scores 59, P02 scores 58 and so on down to P10 with 50. Ranked order then matches name
      // order.
      SetResult(names.back(), 3, 60 - i, 10, 5);
      SetYtd(names.back(), 60 - i, 10, 1);
    }
    SaveWeek(3, names);
    return names;
  }
};

TEST_F(ReportFileTest, TitleLinesNameTheProductDateKindAndSeason) {
  WeekThree(12);
  Fill("Week 3 Totals");
  MakeReport(w);
  const std::vector<std::string> lines = Report("Week 3 Totals.wri");
  ASSERT_GE(lines.size(), 6u);
  // Print zones are 14 columns wide and start at 1, 15, 29, 43 and 57. The product name sits in
  // the third zone and the date in the fifth (28 + 8 + 20 = 56 characters before it).
  EXPECT_EQ(ColumnIn(lines[0], "VANDRETH"), 29);
  EXPECT_EQ(ColumnIn(lines[0], "12/14/26"), 57);
  EXPECT_EQ(lines[0], B(28) + "VANDRETH" + B(20) + "12/14/26");
  EXPECT_EQ(lines[1], B(28) + "WEEK 3 | PLAYERS: 12");
  EXPECT_EQ(lines[2], B(28) + "POOL");
  EXPECT_EQ(lines[3], "");
  // The footer: an empty line, then the notice after the first zone and two blanks.
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines.back(), B(16) + std::string(FooterText));
}

TEST_F(ReportFileTest, TheFileIsCrLfTextWithoutTabs) {
  WeekThree(3);
  Fill("Year To Date");
  MakeReport(w);
  const std::string bytes = FileBytes(ReportPath("Year To Date.wri"));
  ASSERT_FALSE(bytes.empty());
  // Every LF is counted, along with those preceded by CR. Equal counts mean the file has no bare
  // LF.
  std::size_t lf = 0, crlf = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') {
      ++lf;
      if (i > 0 && bytes[i - 1] == '\r') ++crlf;
    }
  EXPECT_EQ(lf, crlf);
  EXPECT_EQ(bytes.find('\t'), std::string::npos);
  EXPECT_EQ(Report("Year To Date.wri")[1], B(28) + "YEAR TO DATE | PLAYERS: 3");
}

// A zone advance from inside a zone goes to the next zone's start. From a zone start it still
// moves a whole zone: 15 goes to 29, not staying at 15.
TEST_F(ReportFileTest, ZoneAdvanceGoesOnToTheNextZoneAndNeverStays) {
  const std::vector<std::pair<long, long>> cases = {{1, 15}, {14, 15}, {15, 29}, {28, 29}, {29, 43}};
  for (const auto& [from, to] : cases) {
    ReportLine line;
    // Writing from-1 characters on a fresh line leaves the column at from.
    line.Text(std::string(static_cast<std::size_t>(from - 1), 'x'));
    ASSERT_EQ(line.Column(), from);
    EXPECT_EQ(line.ZoneAdvance().Column(), to) << "from column " << from;
  }
}

TEST_F(ReportFileTest, RowLinesPutTheCountsInTheThirdAndFifthZones) {
  MakeWeeks(3, 3);
  std::vector<TotalsRow> rows = {HeaderListRow("|    WEEK 3   | 5 |"), BlankListRow()};
  const std::vector<std::string> firsts = {"1 - Ace", "2 - Abel", "3 - Abbey", "4 - Maximiliano", "5 - Maximilianos"};
  // The firsts run up to 16 characters, and the counts must still land at columns 29 and 57.
  for (const std::string& first : firsts)
    rows.push_back(PlayerListRow(first + B(35), "Points:  45" + B(17), "Teams:  9" + B(17)));
  ListOf("Week 3 Totals", rows);
  MakeReport(w);
  const std::vector<std::string> body = Body("Week 3 Totals.wri");
  ASSERT_EQ(body.size(), firsts.size());
  for (std::size_t i = 0; i < firsts.size(); ++i) {
    const std::string& line = body[i];
    EXPECT_EQ(line.substr(0, firsts[i].size()), firsts[i]);
    EXPECT_EQ(ColumnIn(line, "Points:  45"), 29) << firsts[i];
    EXPECT_EQ(ColumnIn(line, "Teams:  9"), 57) << firsts[i];
    // The name cell's own trailing blanks are replaced by padding to 28 characters. The last
    // cell's trailing blanks do not reach the file.
    EXPECT_EQ(line, firsts[i] + B(28 - static_cast<int>(firsts[i].size())) + "Points:  45" + B(17) + "Teams:  9");
  }
}

// With a 26-character name, two blanks put Points at column 29. With 29 characters they put it at
// 32. Either way Teams still reaches column 57, after 14 blanks in the longer case.
TEST_F(ReportFileTest, AYearToDateNameOfMoreThan25CharactersTakesTwoBlanksAndNoZone) {
  MakeWeeks(1);
  const std::string longName = "1 - Maximiliano Ostrowski [4]";  // 29 characters
  const std::string first26 = "1 - Maximiliano Ostrow [4]";      // 26
  ListOf("Year To Date", {HeaderListRow("|        YTD      | 2 |"), BlankListRow(),
                          PlayerListRow(first26 + B(35), "Points:  90" + B(17), "Teams:  20" + B(18)),
                          PlayerListRow(longName + B(35), "Points:  80" + B(17), "Teams:  19" + B(18))});
  MakeReport(w);
  const std::vector<std::string> body = Body("Year To Date.wri");
  ASSERT_EQ(body.size(), 2u);
  EXPECT_EQ(body[0], first26 + "  Points:  90" + B(17) + "Teams:  20");
  EXPECT_EQ(ColumnIn(body[0], "Teams:  20"), 57);
  EXPECT_EQ(body[1], longName + "  Points:  80" + B(14) + "Teams:  19");
}

TEST_F(ReportFileTest, PlacesAlignedByTheNameOrderKeepOneLeadingBlank) {
  WeekThree(12);
  Fill("Week 3 Totals");
  TotalsListKindValue kind = TotalsListKindValue::CurrentWeekTotals;
  // Reordering by name keeps each player's place. A one-digit place gets a leading blank, so " 1 -
  // P01" and "10 - P10" both take eight characters.
  FillTotalsListByName(w, kind);
  MakeReport(w);
  const std::vector<std::string> body = Body("Week 3 Totals.wri");
  ASSERT_EQ(body.size(), 12u);
  EXPECT_EQ(body[0], " 1 - P01" + B(20) + "Points:  59" + B(17) + "Teams:  10");
  EXPECT_EQ(body[9].substr(0, 8), "10 - P10");
  EXPECT_EQ(ColumnIn(body[9], "Points:  50"), 29);
}

// Week-by-week reports put each week's header row at column 29 and use a different footer indent
// from the week totals report.
TEST_F(ReportFileTest, WeekByWeekHeadersStartInTheThirdZone) {
  const std::vector<std::string> names = WeekThree(12);
  Fill("Week By Week");
  MakeReport(w);
  const std::vector<std::string> lines = Report("Week By Week.wri");
  EXPECT_EQ(lines[1], B(28) + "WEEK BY WEEK");
  const std::vector<std::string> body = Body("Week By Week.wri");
  ASSERT_EQ(body.size(), 14u);  // the header, the blank row, twelve players (the closing blank is the trailer's)
  EXPECT_EQ(body[0], B(28) + "|  WEEK 3  | 12 |");
  EXPECT_EQ(body[1], "");
  EXPECT_EQ(body[2], "1 - P01" + B(21) + "Points:  59" + B(17) + "Teams:  10");
  EXPECT_EQ(lines.back(), B(20) + std::string(FooterText));
}

// A one-player weeks list: one week row, then the stats bar and the four stats rows.
TEST_F(ReportFileTest, OnePlayersWeeksWriteTheStatsBarAndTheArrowLabels) {
  MakeWeeks(3);
  ListOf("Week By Week: Ace",
         {HeaderListRow("|    WEEK 1   | 4 |"), BlankListRow(),
          PlayerListRow("2 - Ace" + B(35), "Points:  40" + B(16), "Teams:  9" + B(16)), BlankListRow(),
          PlayerListRow(std::string(), StatsHeaderText, "Wins: 0" + B(20)), BlankListRow(),
          PlayerListRow("Best Finish: 2nd" + B(21), "Lowest: 2nd" + B(16), "Weeks: 1" + B(16)),
          PlayerListRow("Best Week    --->              ", "Points: 40  [1]" + B(19), "Teams: 9  [1]" + B(17)),
          PlayerListRow("Worst Week  --->              ", "Points: 40  [1]" + B(18), "Teams: 9  [1]" + B(17)),
          PlayerListRow("Averages       --->              ", "Points: 40" + B(18), "Teams: 9" + B(17))});
  // The name row of the weeks view leaves its first cell unset.
  w.CmbTotals.SetList(5, 0, vb::Variant());
  MakeReport(w);
  EXPECT_EQ(Report("Ace.wri")[1], B(28) + "WEEK BY WEEK | ACE");
  const std::vector<std::string> body = Body("Ace.wri");
  ASSERT_EQ(body.size(), 8u);
  EXPECT_EQ(body[0], B(28) + "|  WEEK 1  | 4 |");  // its blank row is passed over
  EXPECT_EQ(body[1], "2 - Ace" + B(21) + "Points:  40" + B(17) + "Teams:  9");
  EXPECT_EQ(body[2], "");
  // The bar starts at column 29 and Wins at 29 + 13 + 15 = 57.
  EXPECT_EQ(body[3], B(28) + "|   STATS   |" + B(15) + "Wins: 0");  // the blank row under it is passed over
  // The list's arrow labels have uneven blanks, but each is written as a 16-character label,
  // padded so Points starts at column 29.
  EXPECT_EQ(body[4], "Best Finish: 2nd" + B(3) + B(9) + "Lowest: 2nd" + B(17) + "Weeks: 1");
  EXPECT_EQ(body[5], "Best Week   --->" + B(12) + "Points: 40  [1]" + B(13) + "Teams: 9  [1]");
  EXPECT_EQ(body[6].substr(0, 16), "Worst Week  --->");
  EXPECT_EQ(body[7].substr(0, 16), "Averages    --->");
  EXPECT_EQ(ColumnIn(body[7], "Points: 40"), 29);
}

// Names are written in capitals and padded so the bar starts at column 29: 12 + 16 = 13 + 15 = 28.
TEST_F(ReportFileTest, StatsNameRowsReachTheThirdZoneAndLookTwoRowsAhead) {
  MakeWeeks(1);
  // Two players without saved weeks in a row: the first one's name row sees the next name row two rows down.
  ListOf("Player Stats", {NoWeeksPlayerRow("Abcdefghijkl"), BlankListRow(), NoWeeksPlayerRow("Abcdefghijklm")});
  MakeReport(w);
  const std::vector<std::string> body = Body("Player Stats.wri");
  ASSERT_EQ(body.size(), 3u);
  EXPECT_EQ(body[0], "ABCDEFGHIJKL" + B(16) + "|   STATS   |" + B(15) + "Weeks: 0");
  EXPECT_EQ(body[1], "");
  EXPECT_EQ(body[2], "ABCDEFGHIJKLM" + B(15) + "|   STATS   |" + B(15) + "Weeks: 0");
}

TEST_F(ReportFileTest, OnePlayerWithoutWeeksGivesWeeksZeroFromColumn57) {
  MakeWeeks(1);
  ListOf("Player Stats: Ace", {NoWeeksPlayerRow("Ace"), BlankListRow()}, false);
  MakeReport(w);
  const std::vector<std::string> lines = Report("Ace Stats.wri");
  // Four title lines, one body line, the empty line and the footer make seven lines.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], B(28) + "STATS | ACE");
  EXPECT_EQ(lines[4], B(56) + "Weeks: 0");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], B(20) + std::string(FooterText));
}

TEST_F(ReportFileTest, NoWeeksSavedFillsTheZonesWithBlanks) {
  MakeWeeks(1);
  ListOf("Player Stats", {NoWeeksSavedRow(), BlankListRow()}, false);
  MakeReport(w);
  // The line is padded to 42 characters, ending where the fourth zone begins.
  EXPECT_EQ(Body("Player Stats.wri"), (std::vector<std::string>{"NO WEEKS SAVED" + B(28)}));
}

// In the patterns, B is a blank row, H the header, P a player and M the report row. With the
// report open the list ends BHBPPPPB. Once its program is gone, MB is added instead, and both must
// give the same body.
TEST_F(ReportFileTest, AListEndingInOneBlankRowGivesTheSameBodyAsTheUsualTrailer) {
  WeekThree(4);
  OpenReport(WeekTotalsReportSlot);
  Fill("Week 3 Totals");
  ASSERT_EQ(Pattern(), "BHBPPPPB");
  MakeReport(w);
  const std::vector<std::string> whole = Body("Week 3 Totals.wri");
  // Polling until the program is seen to have stopped makes the next fill see no open report.
  kill(w.OLE(WeekTotalsReportSlot).Process(), SIGKILL);
  while (w.OLE(WeekTotalsReportSlot).ProgramRuns()) usleep(1000);
  Fill("Week 3 Totals");
  ASSERT_EQ(Pattern(), "BHBPPPPBMB");
  MakeReport(w);
  EXPECT_EQ(Body("Week 3 Totals.wri"), whole);
  ASSERT_EQ(whole.size(), 4u);
  EXPECT_EQ(whole[3].substr(0, 7), "4 - P04");
}

// The caption decides the file name: the weeks list of Ace gives Ace.wri and his stats give Ace
// Stats.wri, both in the Reports folder.
TEST_F(ReportFileTest, APlayersReportsAreNamedAfterHim) {
  MakeWeeks(1);
  ListOf("Week By Week: Ace", {NoWeeksPlayerRow("Ace"), BlankListRow()}, false);
  MakeReport(w);
  ListOf("Player Stats: Ace", {NoWeeksPlayerRow("Ace"), BlankListRow()}, false);
  MakeReport(w);
  EXPECT_TRUE(std::filesystem::is_regular_file(ReportPath("Ace.wri")));
  EXPECT_TRUE(std::filesystem::is_regular_file(ReportPath("Ace Stats.wri")));
  EXPECT_EQ(std::filesystem::path(ReportPath("Ace.wri")).parent_path().filename(), "Reports");
}

// The new report's data never reach the disk: the old report stays, and no part of the new one is left.
TEST_F(ReportFileTest, AFailedWriteLeavesTheOldReportWhole) {
  WeekThree(4);
  Fill("Week 3 Totals");
  MakeReport(w);
  const std::string old = FileBytes(ReportPath("Week 3 Totals.wri"));
  ASSERT_FALSE(old.empty());
  vb::test::DiskSteps steps;
  steps.FailWhen([work = ReportTempPath(ReportPath("Week 3 Totals.wri"))](const vb::test::DiskSteps::Step& s) {
    // Only the sync of the work file fails, with EIO; returning 0 lets every other disk step go
    // through.
    return s.kind == vb::files::DiskStep::SyncFile && s.path == work ? EIO : 0;
  });
  // Changing P04's result makes the new report differ from the old one. An equal file would then
  // show that the old report survived.
  SetResult("P04", 3, 99, 17, 0);
  Fill("Week 3 Totals");
  // The window is disabled first, so the check below shows the failure path re-enables it.
  w.SetEnabled(false);
  MakeReport(w);
  EXPECT_EQ(FileBytes(ReportPath("Week 3 Totals.wri")), old);
  EXPECT_FALSE(std::filesystem::exists(ReportTempPath(ReportPath("Week 3 Totals.wri"))));
  EXPECT_TRUE(w.Enabled());
}

TEST_F(ReportFileTest, AFailedFirstWriteLeavesNoReport) {
  WeekThree(2);
  Fill("Week 3 Totals");
  vb::test::DiskSteps steps;
  steps.FailWhen([work = ReportTempPath(ReportPath("Week 3 Totals.wri"))](const vb::test::DiskSteps::Step& s) {
    // This time the rename onto the report name fails with ENOSPC, so no earlier report exists to
    // keep and the work file must still be removed.
    return s.kind == vb::files::DiskStep::Rename && s.path == work ? ENOSPC : 0;
  });
  MakeReport(w);
  EXPECT_FALSE(std::filesystem::exists(ReportPath("Week 3 Totals.wri")));
  EXPECT_FALSE(std::filesystem::exists(ReportTempPath(ReportPath("Week 3 Totals.wri"))));
}

// Whatever a crash or another program left at the report's work name goes, without the save waiting on it.
TEST_F(ReportFileTest, ALeftoverAtTheWorkNameIsTakenAway) {
  WeekThree(2);
  for (const vb::test::Leftover leftover : vb::test::AllLeftovers) {
    SCOPED_TRACE(vb::test::LeftoverName(leftover));
    const std::filesystem::path work = ReportTempPath(ReportPath("Week 3 Totals.wri"));
    const std::filesystem::path outside = ReportPath("outside.txt");
    // The old report is removed each round, so the text check below can only pass on a newly
    // written file.
    std::filesystem::remove(ReportPath("Week 3 Totals.wri"));
    vb::test::PutLeftover(leftover, work, outside);
    Fill("Week 3 Totals");
    EXPECT_TRUE(vb::test::EndsInTime(work, [&] { MakeReport(w); })) << "the save waited";
    EXPECT_NE(FileBytes(ReportPath("Week 3 Totals.wri")).find("WEEK 3 | PLAYERS: 2"), std::string::npos);
    // symlink_status also sees a dangling link, so this proves the work name itself is gone and
    // not just its target.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(work)));
    if (leftover == vb::test::Leftover::LinkToAFile) {
      // A link at the work name is removed without writing through it to the file it points at.
      EXPECT_EQ(FileBytes(outside), vb::test::OutsideBytes);
    }
  }
}

TEST_F(ReportFileTest, ColumnsCountCharactersNotBytes) {
  MakeWeeks(3, 3);
  ListOf("Week 3 Totals", {HeaderListRow("|    WEEK 3   | 1 |"), BlankListRow(),
                           PlayerListRow("1 - Zo\u00eb" + B(35), "Points:  45" + B(17), "Teams:  9" + B(17))});
  MakeReport(w);
  const std::vector<std::string> body = Body("Week 3 Totals.wri");
  ASSERT_EQ(body.size(), 1u);
  // The e with its diaeresis takes two bytes and one column.
  EXPECT_EQ(body[0], "1 - Zo\u00eb" + B(21) + "Points:  45" + B(17) + "Teams:  9");
}

class GermanReportFileTest : public vb::test::UnderGermanLocale<ReportFileTest> {};

TEST_F(GermanReportFileTest, TheDateTakesTheLocalesSeparator) {
  WeekThree(1);
  Fill("Week 3 Totals");
  MakeReport(w);
  // Under the German locale the date takes dots as separators but keeps its field order and column
  // 57.
  EXPECT_EQ(ColumnIn(Report("Week 3 Totals.wri")[0], "12.14.26"), 57);
}

}  // namespace
}  // namespace vd::test
