#pragma once
// Care of the season file: the season folders, the compaction through the backup, the lock markers.

namespace vd {

class FrmVandreth;

class SeasonFileCare {
public:
  explicit SeasonFileCare(FrmVandreth& w) : w_(w) {}
  void MakeSeasonFolders();
  void CompactAndBackUpSeason();
  void UnlockAndTestBackup();
  void UnlockDataFile();

private:
  FrmVandreth& w_;
};

}  // namespace vd
