#pragma once
// The week store: moves the shown week between the grid and the season database.

namespace vd {

class FrmVandreth;

// SaveLoadWeek modes.
enum SaveLoadMode {
  SaveShownWeek = 0,
  LoadShownWeek = 1,
  DropPlayerFromWeek = 2,
  SaveLeftWeek = 3,
  AddOffPlayers = 4,
  AddPlayerField = 5,
  LoadOpenedSeason = 6,
  RenamePlayerFields = 7,
  ReloadShownWeek = 8,
  SaveBeforeStats = 9,
  SaveBeforeSpreadsheet = 10,
  SaveBeforeAllPlayerStats = 11,
  SaveBeforeOnePlayerStats = 12,
};

class WeekStore {
public:
  explicit WeekStore(FrmVandreth& w) : w_(w) {}
  void SaveLoadWeek(int Mode);

private:
  FrmVandreth& w_;
};

}  // namespace vd
