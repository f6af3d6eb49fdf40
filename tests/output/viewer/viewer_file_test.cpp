// Tools > Viewer's first item over a real season: the save first, the field order, the file's tables, properties,
// indexes and marked records, its encryption as the sqlcipher shell sees it, the replaced file and copies, and
// the failures.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/settings/file_passwords.h"
#include "app/window/options_window.h"
#include "app/settings/settings.h"
#include "output/viewer/viewer_file.h"
#include "platform/dao/dao.h"
#include "platform/files/attributes.h"
#include "platform/files/work_file.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "store/season_layout.h"
#include "store/season_schema.h"
#include "store/week_store.h"
#include "tests/output/viewer/viewer_fixture.h"
#include "tests/support/disk_steps.h"
#include "tests/support/file_kinds.h"
#include "tests/support/key_derivations.h"
#include "tests/support/real_menus.h"
#include "tests/support/step_watch.h"
#include "tests/support/stored_settings.h"
#include "tests/support/work_leftovers.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> GameFields = {"Row", "Visitor", "Home", "Winner"};

std::vector<std::string> WithPlayers(std::vector<std::string> players) {
  std::vector<std::string> fields = GameFields;
  fields.insert(fields.end(), players.begin(), players.end());
  return fields;
}

class ViewerFileTest : public ViewerTest {
protected:
  void SetOption(OptionBox box, bool on) { w.options().Box(box).SetValue(on ? vb::vbChecked : vb::vbUnchecked); }
  void Create() { ClickViewer(0); }
  // The value of one field of one record of the viewer file's week table.
  std::string ViewerValue(int row, const std::string& field) {
    vb::dao::Database viewer = OpenViewer(ViewerFile());
    vb::dao::Recordset rs = viewer.OpenRecordset("SELECT * FROM Week3 WHERE [Row] = ?;", vb::dao::dbOpenSnapshot, {row});
    return rs.Eof() ? "<no record>" : rs.Fields(field).Value().ToText();
  }
  void ExpectUsable() {
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
  }
  std::string ScratchFile() { return (folders.Program() / ViewerScratchFileName).string(); }
};

// Without changes nothing is asked or saved; the players are put in the grid's order first only with SavePosition.
TEST_F(ViewerFileTest, ACleanWeekIsCopiedWithoutAPromptOrASaveInTheGridsOrderWithSavePosition) {
  StartOnWeekThree();
  int recordsSaved = 0;
  w.store().RecordWritten = [&recordsSaved](int) { ++recordsSaved; };
  w.FlexGrid.SetColPosition(5, 3);  // the grid shows Cid, Ann, Bob
  ASSERT_EQ(w.FlexGrid.TextMatrix(0, 3), "Cid");
  const struct {
    bool savePosition;
    std::vector<std::string> fields;
  } cases[] = {{false, WithPlayers({"Ann", "Bob", "Cid"})}, {true, WithPlayers({"Cid", "Ann", "Bob"})}};
  for (const auto& c : cases) {
    SetOption(OptionBox::SavePosition, c.savePosition);
    Create();
    host.Verify();
    vb::dao::Database viewer = OpenViewer(ViewerFile());
    EXPECT_EQ(FieldNames(viewer, "Week3"), c.fields) << c.savePosition;
    EXPECT_EQ(FieldNames(*w.SeasonDb, "Week3"), c.fields) << "the season's table is in that order too";
    ExpectUsable();
  }
  EXPECT_EQ(recordsSaved, 0);
  EXPECT_EQ(w.WeekDirty(), 0);
}

// A changed week: the question (system-modal), or with Auto none; No leaves everything as it was.
TEST_F(ViewerFileTest, AChangedWeekIsSavedFirstAskedUnlessAuto) {
  StartOnWeekThree();
  const struct {
    bool autoSave;
    int answer;  // 0: no question
    bool written;
  } cases[] = {{false, vb::vbNo, false}, {false, vb::vbYes, true}, {true, 0, true}};
  int guess = 50;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    SetOption(OptionBox::Auto, c.autoSave);
    w.FlexGrid.SetTextMatrix(TieBreakerRow, 5, std::to_string(++guess));
    w.SetWeekDirty(1);
    if (c.answer)
      host.ExpectMsgBox("Creating a Viewer File will automatically save the changes.\nDo you want to continue?",
                        c.answer, "Vandreth");
    const std::size_t boxes = host.MsgBoxFlags().size();
    Create();
    host.Verify();
    if (c.answer) {
      ASSERT_EQ(host.MsgBoxFlags().size(), boxes + 1);
      EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbYesNo + vb::vbInformation + vb::vbSystemModal);
    }
    EXPECT_EQ(fs::exists(ViewerFile()), c.written);
    EXPECT_EQ(w.WeekDirty(), c.written ? 0 : 1);
    if (c.written) {
      EXPECT_EQ(ViewerValue(TieBreakerRow, "Cid"), std::to_string(guess)) << "saved before the copy";
    }
    ExpectUsable();
  }
}

// The week's table and the whole WeekTotals, with the properties, the indexes, and the status and spare records
// found by their Row even when the season keeps them in another order.
TEST_F(ViewerFileTest, TheFileHoldsTheWeekAndTheTotalsWithTheirPropertiesIndexesAndMarkedRecords) {
  StartOnWeekThree("The Monday Night Office Pools 2026.vdr");
  ASSERT_EQ(w.ShownSeason(), "The Monday Night Office Pools 2026");
  const std::string caption = "Score";
  w.SeasonDb->Execute("DELETE FROM Week3 WHERE [Row] = 1;");
  w.SeasonDb->Execute("INSERT INTO Week3 ([Row], Visitor, Home, Winner) VALUES (1, 'Saved', '', ?);", {caption});
  host.Clock().SetNow({2026, 12, 14, 9, 30, 0, 0});
  const struct {
    int tieOption;
    const char* statusHome;
  } cases[] = {{1, "1st TB: Teams"}, {0, "1st TB: Total Score"}};
  for (const auto& c : cases) {
    w.options().OptTie(c.tieOption).SetValue(true);
    Create();
    host.Verify();
    vb::dao::Database viewer = OpenViewer(ViewerFile());
    EXPECT_EQ(Records(viewer, "Week3", "Row")[1], (std::vector<std::string>{"1", "Saved", c.statusHome,
                                                                             caption, "", "", ""}));
  }
  vb::dao::Database viewer = OpenViewer(ViewerFile());
  std::vector<std::string> tables;
  for (int i = 0; i < viewer.TableDefs().Count(); ++i) tables.push_back(viewer.TableDefs()[i].Name());
  std::sort(tables.begin(), tables.end());
  EXPECT_EQ(tables, (std::vector<std::string>{"Week3", "WeekTotals"}));

  auto season = Records(*w.SeasonDb, "Week3", "Row");
  auto copied = Records(viewer, "Week3", "Row");
  ASSERT_EQ(copied.size(), 21u);
  EXPECT_EQ(copied[2], (std::vector<std::string>{"2", "12/14/26", "The Monday Night Office Pools", "Version 1.0",
                                                 "", "", ""}));
  for (int row : {1, 2}) copied[row] = season[row];
  EXPECT_EQ(copied, season) << "every other record as the season keeps it";
  EXPECT_EQ(Records(viewer, "WeekTotals", "Player"), Records(*w.SeasonDb, "WeekTotals", "Player"));
  EXPECT_EQ(FieldNames(viewer, "WeekTotals"), FieldNames(*w.SeasonDb, "WeekTotals"));

  vb::dao::FieldsCollection& fields = viewer.TableDefs()["Week3"].Fields();
  EXPECT_EQ(fields["Row"].DefaultValue().ToText(), "0");
  for (const char* field : {"Visitor", "Home", "Winner", "Ann", "Bob", "Cid"}) {
    EXPECT_TRUE(fields[field].AllowZeroLength()) << field;
    EXPECT_EQ(fields[field].DefaultValue().ToText(), "") << field;
    EXPECT_FALSE(fields[field].DefaultValue().IsNull()) << field;
  }
  vb::dao::Recordset indexes =
      viewer.OpenRecordset("SELECT tbl_name, sql FROM sqlite_master WHERE type = 'index' ORDER BY tbl_name;");
  ASSERT_EQ(indexes.RecordCount(), 2);
  for (const auto& [table, column] : {std::pair{"Week3", "Row"}, std::pair{"WeekTotals", "Player"}}) {
    EXPECT_EQ(indexes.Fields("tbl_name").Value().ToText(), table);
    const std::string sql = indexes.Fields("sql").Value().ToText();
    EXPECT_NE(sql.find("NewIndex"), std::string::npos) << sql;
    EXPECT_NE(sql.find(column), std::string::npos) << sql;
    indexes.MoveNext();
  }
}

// The file is encrypted with the viewer password: the sqlcipher shell reads it with that key and not without.
TEST_F(ViewerFileTest, TheSqlcipherShellReadsTheFileWithTheViewerPasswordOnly) {
  StartOnWeekThree();
  Create();
  auto shell = [this](const std::string& script) {
    QProcess sqlcipher;
    sqlcipher.setProcessChannelMode(QProcess::MergedChannels);
    sqlcipher.start("sqlcipher", {QString::fromStdString(ViewerFile())});
    sqlcipher.write(QByteArray::fromStdString(script));
    sqlcipher.closeWriteChannel();
    EXPECT_TRUE(sqlcipher.waitForFinished(30000));
    return sqlcipher.readAll().toStdString();
  };
  const std::string counts = "SELECT count(*) FROM Week3;\nSELECT count(*) FROM WeekTotals;\n";
  EXPECT_EQ(shell("PRAGMA key = '" + ViewerPassword() + "';\n" + counts), "21\n3\n");
  const std::string withoutKey = shell(counts);
  EXPECT_NE(withoutKey.find("not a database"), std::string::npos) << withoutKey;
  EXPECT_EQ(shell("PRAGMA key = '" + SeasonPassword() + "';\n" + counts).find("21"), std::string::npos);
}

// The copy statements carry the path quoted: a program folder named with both kinds of quote gets its file.
TEST_F(ViewerFileTest, APathWithQuotesInItGetsItsFile) {
  const fs::path quoted = folders.Root() / "Tom's \"Office\" Pool";
  fs::create_directories(quoted);
  setenv("VANDRETH_PROGRAM_DIR", quoted.c_str(), 1);
  StartOnWeekThree();
  Create();
  host.Verify();
  ASSERT_EQ(ViewerFile(), (quoted / "Pool" / "Grid Viewer" / "Week 3.vdw").string());
  vb::dao::Database viewer = OpenViewer(ViewerFile());
  EXPECT_EQ(Records(viewer, "Week3", "Row").size(), 21u);
  EXPECT_EQ(Records(viewer, "WeekTotals", "Player").size(), 3u);
}

// Each creation rewrites the file and the installed programs' copies; the scratch file is gone afterwards, a
// leftover one included.
TEST_F(ViewerFileTest, ASecondCreationReplacesTheFileAndBothCopies) {
  const fs::path sheet = folders.Root() / "Apps" / "Sheet" / "Player Sheet.exe";
  Install(DefaultViewerProgram());
  Install(sheet);
  StartOnWeekThree();
  WriteSetting("PlayerSheetProgram", sheet.string());
  const fs::path copies[] = {DefaultViewerProgram().parent_path() / "Week 3.vdw", sheet.parent_path() / "Week 3.vdw"};
  const struct {
    vb::DateTime day;
    const char* text;
  } days[] = {{{2026, 12, 14, 9, 0, 0, 0}, "12/14/26"}, {{2026, 12, 21, 9, 0, 0, 0}, "12/21/26"}};
  for (const auto& day : days) {
    host.Clock().SetNow(day.day);
    std::ofstream(ScratchFile()) << "left over";
    vb::SetAttr(ScratchFile(), vb::vbHidden | vb::vbReadOnly);
    Create();
    host.Verify();
    EXPECT_EQ(ViewerValue(SpareRecord, "Visitor"), day.text);
    EXPECT_FALSE(fs::exists(ScratchFile()));
    for (const fs::path& copy : copies) {
      ASSERT_TRUE(fs::exists(copy)) << copy;
      EXPECT_EQ(Bytes(copy.string()), Bytes(ViewerFile())) << copy;
    }
  }
  EXPECT_FALSE(fs::exists(DefaultPlayerSheetProgram().parent_path())) << "no copy where no program is";
}

// The new file is keyed once; its compacted copy and the installed programs' copies take that key as it is.
TEST_F(ViewerFileTest, TheFileIsKeyedOnce) {
  Install(DefaultViewerProgram());
  StartOnWeekThree();
  for (const bool savePosition : {false, true}) {
    SCOPED_TRACE(savePosition);
    SetOption(OptionBox::SavePosition, savePosition);
    const vb::test::KeyDerivationCount count;
    Create();
    host.Verify();
    EXPECT_EQ(count.Counted(), 1);
    vb::dao::Database viewer = OpenViewer(ViewerFile());
    EXPECT_EQ(FieldNames(viewer, "Week3"), WithPlayers({"Ann", "Bob", "Cid"}));
  }
}

// A viewer program holding the file: the week list's text, its leading blank inside the quotes; the old file stays.
TEST_F(ViewerFileTest, AFileHeldByAViewerProgramIsInUse) {
  StartOnWeekThree();
  host.Clock().SetNow({2026, 12, 14, 9, 0, 0, 0});
  Create();
  host.Clock().SetNow({2026, 12, 21, 9, 0, 0, 0});
  {
    vb::dao::Database held = OpenViewer(ViewerFile());
    host.ExpectMsgBox("The file ' Week 3.vdw' is in use by another application and cannot be updated. (75)",
                      vb::vbOK, "Vandreth");
    Create();
    host.Verify();
    EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbExclamation);
    ExpectUsable();
  }
  EXPECT_EQ(ViewerValue(SpareRecord, "Visitor"), "12/14/26");
  Create();
  EXPECT_EQ(ViewerValue(SpareRecord, "Visitor"), "12/21/26");
}

// Any other failure names its number; what was done stays, and the next creation starts afresh.
TEST_F(ViewerFileTest, AnotherFailureNamesItsNumberAndTheNextCreationStartsAfresh) {
  StartOnWeekThree();
  {
    vb::test::DiskSteps steps;
    steps.FailWhen([work = vb::WorkNameFor(ViewerFile())](const vb::test::DiskSteps::Step& s) {
      return s.kind == vb::files::DiskStep::SyncFile && s.path == work ? ENOSPC : 0;
    });
    host.ExpectMsgBox("Error creating Viewer file. (61)", vb::vbOK, "Vandreth");
    Create();
    host.Verify();
  }
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbExclamation);
  ExpectUsable();
  EXPECT_TRUE(fs::exists(ScratchFile())) << "the compacted file stays";
  Create();
  host.Verify();
  EXPECT_EQ(ViewerValue(SpareRecord, "Winner"), "Version 1.0");
  EXPECT_FALSE(fs::exists(ScratchFile()));
}

// A leftover "Weeks.bck" of any kind, or anything at the viewer file's work name, goes: the creation neither waits
// on it nor fails for it.
TEST_F(ViewerFileTest, ALeftoverOfAnyKindIsDeleted) {
  StartOnWeekThree();
  for (const bool scratch : {true, false}) {
    for (const vb::test::Leftover leftover : vb::test::AllLeftovers) {
      SCOPED_TRACE(std::string(scratch ? "Weeks.bck " : "work name ") + vb::test::LeftoverName(leftover));
      const fs::path at = scratch ? ScratchFile() : vb::WorkNameFor(ViewerFile());
      const fs::path outside = folders.Root() / "outside.txt";
      fs::create_directories(fs::path(ViewerFile()).parent_path());
      vb::test::PutLeftover(leftover, at, outside);
      EXPECT_TRUE(vb::test::EndsInTime(at, [&] { Create(); })) << "the creation waited";
      host.Verify();
      EXPECT_EQ(ViewerValue(SpareRecord, "Winner"), "Version 1.0");
      EXPECT_FALSE(fs::exists(fs::symlink_status(at)));
      if (leftover == vb::test::Leftover::LinkToAFile) {
        EXPECT_EQ(Bytes(outside.string()), vb::test::OutsideBytes);
      }
    }
  }
}

// A pipe, a device, a socket or a folder where the week's viewer file goes, the item chosen on the real menus: told
// at once as a file the viewer cannot be made of, and left as it is.
class ViewerFileOfAKind : public ViewerFileTest, public ::testing::WithParamInterface<vb::test::FileKind> {};

TEST_P(ViewerFileOfAKind, IsRefusedAtOnceAndLeftAsItIs) {
  StartOnWeekThree();
  fs::create_directories(fs::path(ViewerFile()).parent_path());
  const std::string skip = vb::test::MakeFileOfKind(GetParam(), ViewerFile());
  if (!skip.empty()) GTEST_SKIP() << skip;
  const fs::file_type kind = fs::symlink_status(ViewerFile()).type();
  // A folder is no file to delete first: the new file finds its name taken.
  const int number = GetParam() == vb::test::FileKind::Folder ? 3204 : 3049;
  host.ExpectMsgBox("Error creating Viewer file. (" + std::to_string(number) + ")", vb::vbOK, "Vandreth");
  // The menus' clicks wait for the window to become active; a blocked open never returns.
  vb::test::StepBounds bounds;
  bounds.Time = std::chrono::seconds(5);
  vb::test::RunBounded("Tools > Viewer over " + std::string(vb::test::FileKindName(GetParam())), [this] {
    EXPECT_TRUE(vb::test::ChooseMenu(w, {"&Tools", "&Viewer", "&Week 3  Viewer / Player Sheet File"}));
  }, bounds);
  host.Verify();
  ExpectUsable();
  EXPECT_EQ(fs::symlink_status(ViewerFile()).type(), kind) << "neither removed nor replaced";
}

INSTANTIATE_TEST_SUITE_P(FileKinds, ViewerFileOfAKind,
                         ::testing::Values(vb::test::FileKind::Fifo, vb::test::FileKind::DevZero,
                                           vb::test::FileKind::Folder, vb::test::FileKind::Socket),
                         [](const auto& info) { return std::string(vb::test::FileKindName(info.param)); });

}  // namespace
}  // namespace vd::test
