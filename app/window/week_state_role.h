#pragma once
// The week's state: the season database and the season and week it shows, whether the week has changed, the week
// list, and the subsystems' objects the wiring hands the window.

#include <memory>
#include <string>

namespace vb {
class ComboBox;
}
namespace vb::dao {
class Database;
}

namespace vd {

class FrmNew;
class FrmOptions;
class PicksImport;
class SeasonStore;
class SeasonFileCare;
class WeekStore;
class TotalsListFill;
struct MainWindowParts;

// The subsystems' objects. The wiring makes one of each and hands it over; the window keeps them until it goes,
// after its face. A library beneath a subsystem reaches it only through an interface declared beside the window.
struct WindowSubsystems {
  std::shared_ptr<SeasonStore> Season;
  std::shared_ptr<SeasonFileCare> FileCare;
  std::shared_ptr<WeekStore> Store;
  std::shared_ptr<TotalsListFill> Totals;
  std::shared_ptr<PicksImport> Picks;
};

struct WeekStateRole {
  explicit WeekStateRole(MainWindowParts& parts);

  std::unique_ptr<vb::dao::Database>& SeasonDb;
  std::string ShownSeason() const;
  void SetShownSeason(const std::string& name) const;
  // The shown season's file name, spelt as it lies in the program folder: a file carried over from another medium
  // may end in ".VDR". A season shown by its name alone has the file name the program gives its seasons.
  std::string ShownSeasonFile() const;
  // Shows the season of that file: ShownSeason becomes the name without its extension.
  void SetShownSeasonFile(const std::string& fileName) const;
  std::string& ShownWeek;
  int WeekDirty() const;
  // Setting 1 shows the UndoItems, as every change of the week must.
  void SetWeekDirty(int dirty) const;
  // UndoItems: "&Undo Changes" MnuFile(7) and its separator MnuFile(8) shown.
  bool UndoItemsShown() const;
  void SetUndoItemsShown(bool shown) const;
  vb::ComboBox& CmbWeek;

  FrmOptions& options() const;
  // The season dialog of New Season, Open Season and Save As, shown by MnuFile_Click.
  FrmNew& SeasonDialog() const;

  // The subsystems' objects (lower case, as the objects the window keeps).
  void SetSubsystems(WindowSubsystems parts) const;
  SeasonStore& season() const;
  SeasonFileCare& fileCare() const;
  WeekStore& store() const;
  bool hasStore() const;  // a window the wiring did not make may have none
  TotalsListFill& totals() const;
  PicksImport& picks() const;

private:
  MainWindowParts& parts_;
};

}  // namespace vd
