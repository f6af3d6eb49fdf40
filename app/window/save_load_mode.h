#pragma once
// The modes of the week store's SaveLoadWeek, declared with the window so that its hooks and prompts can name them.

namespace vd {

enum class SaveLoadMode {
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

}  // namespace vd
