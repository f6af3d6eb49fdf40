/*
 * Keeps the shown season as the caption of LblPlayer(2) and its file name in the parts, and
 * reconciles the two when they are read. The week's dirty flag is tied to the Undo menu items. The
 * role also hands out the window's dialogs and the subsystem objects that SetSubsystems stores.
 * Every subsystem accessor except hasStore dereferences its pointer, so SetSubsystems must run
 * before they are used.
 */
#include "app/window/week_state_role.h"

#include "app/settings/season_names.h"
#include "app/window/main_window_parts.h"

namespace vd {

WeekStateRole::WeekStateRole(MainWindowParts& parts)
    : SeasonDb(parts.SeasonDb), ShownWeek(parts.ShownWeek), CmbWeek(parts.CmbWeek), parts_(parts) {}

std::string WeekStateRole::ShownSeason() const { return parts_.LblPlayer(2).Caption(); }
void WeekStateRole::SetShownSeason(const std::string& name) const { parts_.LblPlayer(2).SetCaption(name); }

// The file is the shown season's only while its name is the one shown: a name set alone has the usual spelling.
std::string WeekStateRole::ShownSeasonFile() const {
  // A stored file counts only while its season name matches the caption. For example, "Fall.VDR"
  // with the caption "Fall" is returned as it is. After SetShownSeason("Spring"), the result is
  // "Spring" plus SeasonExtension.
  const std::string season = ShownSeason();
  const std::string& file = parts_.ShownSeasonFile;
  if (!file.empty() && SeasonNameOf(file) == season) return file;
  return season + SeasonExtension;
}

void WeekStateRole::SetShownSeasonFile(const std::string& fileName) const {
  // The caption is derived from the file name, so the two match until the caption is set alone.
  parts_.ShownSeasonFile = fileName;
  SetShownSeason(SeasonNameOf(fileName));
}

int WeekStateRole::WeekDirty() const { return parts_.WeekDirty; }
void WeekStateRole::SetWeekDirty(int dirty) const {
  parts_.WeekDirty = dirty;
  // Only the value 1 shows the undo items. Other values, 0 included, leave them as they are, so
  // clearing the flag does not hide them.
  if (dirty == 1) SetUndoItemsShown(true);
}

// Read from MnuFile(7) alone; the setter keeps MnuFile(8) in step with it.
bool WeekStateRole::UndoItemsShown() const { return parts_.MnuFile(7).Visible(); }
void WeekStateRole::SetUndoItemsShown(bool shown) const {
  parts_.MnuFile(7).SetVisible(shown);
  parts_.MnuFile(8).SetVisible(shown);
}

FrmOptions& WeekStateRole::options() const { return *parts_.Options; }
FrmNew& WeekStateRole::SeasonDialog() const { return *parts_.SeasonDialog; }

// Replaces all five objects at once. Each previous object goes when its last shared owner releases
// it.
void WeekStateRole::SetSubsystems(WindowSubsystems parts) const { parts_.Subsystems = std::move(parts); }
SeasonStore& WeekStateRole::season() const { return *parts_.Subsystems.Season; }
SeasonFileCare& WeekStateRole::fileCare() const { return *parts_.Subsystems.FileCare; }
WeekStore& WeekStateRole::store() const { return *parts_.Subsystems.Store; }
// The only accessor that checks for null; store() dereferences the pointer unchecked.
bool WeekStateRole::hasStore() const { return parts_.Subsystems.Store != nullptr; }
TotalsListFill& WeekStateRole::totals() const { return *parts_.Subsystems.Totals; }
PicksImport& WeekStateRole::picks() const { return *parts_.Subsystems.Picks; }

}  // namespace vd
