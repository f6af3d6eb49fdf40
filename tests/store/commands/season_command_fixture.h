#pragma once
// The wired main window showing the season "Pool" (two weeks, week 1 loaded) as the start-up leaves it, the
// setting Last naming its file, for the season dialog and the season commands over real files.

#include <string>
#include <vector>

#include "app/window/season_dialog.h"
#include "tests/store/support/season_test_support.h"

namespace vd::test {

class SeasonCommandTest : public SeasonTest {
protected:
  void SetUp() override;
  void TearDown() override;

  FrmNew& Dialog() { return w.SeasonDialog(); }
  // The File item opens the dialog, the name is typed over the name box's text, OK is pressed.
  void Run(int command, const std::string& name);
  void PressOk();

  // Pool's players: a WeekTotals row each, and for those in the week a Week1 field, in the order given.
  void GivePoolPlayers(const std::vector<std::string>& all, const std::vector<std::string>& inWeek);
  // Loads the week the list shows into the grid, as the week list does.
  void LoadShownWeek();
  // Another season file, made as New Season makes one, with WeekTotals rows for the players.
  void MakeOtherSeason(const std::string& name, const std::vector<std::string>& players = {});
  // A value of a closed season file.
  vb::Variant ValueOf(const std::string& fileName, const std::string& sql, const std::vector<vb::Variant>& params = {});
  std::string Bytes(const std::string& fileName) const;
  std::string ProgramPath(const std::string& name) const { return (folders.Program() / name).string(); }
  void WriteFile(const std::string& relative, const std::string& content) const;
};

}  // namespace vd::test
