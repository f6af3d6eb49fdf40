// The schedule file: the sample card's content as written, its password, and where the sample goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/settings/file_passwords.h"
#include "platform/forms/services.h"
#include "tests/store/file_attributes.h"
#include "tests/store/support/season_test_support.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;
using namespace vb::dao;
using Game = std::pair<std::string, std::string>;

// Reads the whole file as raw bytes, so two cards compare equal only when they match byte for
// byte.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class ScheduleCardFile : public SeasonTest {
protected:
  // The master card lies in the program folder, and a season's own card lies in a folder named
  // after the season.
  fs::path Master() const { return folders.Program() / "Schedule.crd"; }
  fs::path SeasonCard() const { return folders.Program() / "Pool" / "Schedule.crd"; }

  // Returns visitor and home pairs in the table's order.
  std::vector<std::pair<std::string, std::string>> Games(Database& card, const std::string& table) {
    std::vector<std::pair<std::string, std::string>> games;
    for (Recordset rs = card.OpenRecordset(table, dbOpenTable); !rs.Eof(); rs.MoveNext())
      games.emplace_back(rs.Fields("Visitor").Value().ToText(), rs.Fields("Home").Value().ToText());
    return games;
  }
};

// SeasonFileArg has to name the season before the sample is made. The sample's two week tables are
// read back and compared game by game, in order, with SampleScheduleCard, and then a few fixed
// entries and the table layout are checked.
TEST_F(ScheduleCardFile, TheSampleReadsBackAsWritten) {
  w.SeasonFileArg = "Pool.vdr";
  store.CreateSampleScheduleCard();
  Database card = OpenScheduleCard(Master().string());
  EXPECT_EQ(ScheduleCardWeeks(card), 2);
  EXPECT_EQ(card.OpenRecordset("Registration", dbOpenSnapshot).RecordCount(), 1);

  const ScheduleCardContent sample = SampleScheduleCard();
  for (int week = 1; week <= 2; ++week) {
    SCOPED_TRACE(week);
    const auto games = Games(card, WeekTableName(week));
    ASSERT_EQ(games.size(), 18u);
    for (std::size_t i = 0; i < games.size(); ++i) {
      EXPECT_EQ(games[i].first, sample.Games[week - 1][i].Visitor);
      EXPECT_EQ(games[i].second, sample.Games[week - 1][i].Home);
    }
  }
  const auto week1 = Games(card, "Week1");
  EXPECT_EQ(week1[0], Game("Arizona", "Atlanta"));
  EXPECT_EQ(week1[15], Game("X", "X"));
  EXPECT_EQ(week1[17], Game("Tampa Bay", "Tennessee"));
  EXPECT_EQ(Games(card, "Week2")[17], Game("Carolina", "Buffalo"));

  Recordset teams = card.OpenRecordset("Teams", dbOpenTable);
  // The cursor is on the first team, so the next checks read Arizona before MoveLast moves to the
  // end.
  ASSERT_EQ(teams.RecordCount(), 31);
  EXPECT_EQ(teams.Fields("Team").Value(), vb::Variant("Arizona"));
  EXPECT_EQ(teams.Fields("Name1").Value(), vb::Variant("Cardinals"));
  for (const char* alias : {"Name2", "Name3", "Name4", "Name5"}) EXPECT_EQ(teams.Fields(alias).Value(), vb::Variant(""));
  teams.MoveLast();
  EXPECT_EQ(teams.Fields("Team").Value(), vb::Variant("Washington"));
  EXPECT_EQ(teams.Fields("Name1").Value(), vb::Variant("Redskins"));
  // Checks the Teams table's index.
  EXPECT_TRUE(HasIndex(card, "Teams"));
  EXPECT_EQ(card.TableDefs()["Teams"].Fields().Count(), 6);
  EXPECT_EQ(card.TableDefs()["Week1"].Fields()["Home"].Size(), 30);
}

TEST_F(ScheduleCardFile, OpensWithTheCardPasswordOnly) {
  // Written without SeasonFileArg, straight to the master path.
  WriteScheduleCard(Master().string(), SampleScheduleCard());
  // The season password is refused, and only the card's own opener gets in.
  EXPECT_EQ(ErrorOf([&] { DBEngine::OpenDatabase(Master().string(), true, false, ";pwd=" + SeasonPassword()); }),
            err::NotValidPassword);
  EXPECT_EQ(ErrorOf([&] { OpenScheduleCard(Master().string()); }), 0);
}

// With no card anywhere, the sample is written to both places with identical bytes, and the
// season's copy carries only the archive attribute.
TEST_F(ScheduleCardFile, WithoutAnyCardTheSampleBecomesTheMasterAndTheSeasonsCopy) {
  w.SeasonFileArg = "Pool.vdr";
  store.CreateSampleScheduleCard();
  ASSERT_TRUE(fs::exists(Master()));
  ASSERT_TRUE(fs::exists(SeasonCard()));
  EXPECT_EQ(Contents(Master()), Contents(SeasonCard()));
  EXPECT_TRUE(IsArchiveOnly(SeasonCard().string()));
}

TEST_F(ScheduleCardFile, WithAMasterTheSampleGoesIntoTheSeasonFolder) {
  folders.Write("program/Schedule.crd", "master");
  // The name without ".vdr" still leads to the Pool folder.
  w.SeasonFileArg = "Pool";  // with or without the extension
  store.CreateSampleScheduleCard();
  EXPECT_EQ(Contents(Master()), "master");
  Database card = OpenScheduleCard(SeasonCard().string());
  EXPECT_EQ(ScheduleCardWeeks(card), 2);
}

// When both cards exist, neither is overwritten.
TEST_F(ScheduleCardFile, WithBothCardsNothingChanges) {
  folders.Write("program/Schedule.crd", "master");
  folders.Write("program/Pool/Schedule.crd", "season");
  w.SeasonFileArg = "Pool.vdr";
  store.CreateSampleScheduleCard();
  EXPECT_EQ(Contents(Master()), "master");
  EXPECT_EQ(Contents(SeasonCard()), "season");
}

TEST_F(ScheduleCardFile, ASeasonFolderThatCannotBeMadeChangesNothing) {
  // A file where the season folder should be: the card cannot be written there.
  folders.Write("program/Schedule.crd", "master");
  // A plain file named Pool blocks the season folder. The call still returns normally, and neither
  // file changes.
  folders.Write("program/Pool", "a file, not a folder");
  w.SeasonFileArg = "Pool.vdr";
  store.CreateSampleScheduleCard();
  EXPECT_EQ(Contents(folders.Program() / "Pool"), "a file, not a folder");
  EXPECT_EQ(Contents(Master()), "master");
}

}  // namespace
}  // namespace vd::test
