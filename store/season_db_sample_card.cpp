#include "store/season_db_sample_card.h"

#include "app/window/mailbox_role.h"
#include "platform/vb_error.h"
#include "store/season_db.h"
#include "store/season_files.h"

namespace vd {

namespace {

// A card left half written would be taken for a damaged one later.
bool WroteSample(const std::string& path) {
  try {
    WriteScheduleCard(path, SampleScheduleCard());
    return true;
  } catch (const vb::VbError&) {
    try {
      if (FileThere(path)) RemoveFile(path);
    } catch (const vb::VbError&) {
      // the false returned tells of the failure all the same
    }
    return false;
  }
}

}  // namespace

void CreateSampleScheduleCard(MailboxRole& w) {
  const std::string season = SeasonNameOf(w.SeasonFileArg);
  const std::string seasonCard = SeasonScheduleCard(season);
  const bool hasMaster = FileThere(MasterScheduleCard());
  if (hasMaster && FileThere(seasonCard)) return;
  MakeFolderIfMissing(SeasonFolder(season));
  if (!WroteSample(hasMaster ? seasonCard : MasterScheduleCard())) return;
  if (FileThere(seasonCard)) return;
  try {
    CopyAsArchive(MasterScheduleCard(), seasonCard);
  } catch (const vb::VbError&) {  // the season asks for a card again when its games are set
  }
}

}  // namespace vd
