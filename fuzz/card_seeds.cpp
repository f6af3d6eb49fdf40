// Writes the seeds of the schedule_card target into a folder: the sample schedule file the program writes, and a
// card of a full season with empty slots and every alias, each as its database once decrypted (the program's own
// compaction, without the password). Run by hand when the card's layout changes: card_seeds <folder>; then pack
// each into small pages, so that the fuzzer mutates a few kilobytes: sqlcipher <card> "PRAGMA page_size=512; VACUUM;"
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/settings/file_passwords.h"
#include "platform/dao/dao.h"
#include "store/schedule_card.h"
#include "store/schedule_sample.h"
#include "store/season_schema.h"

namespace {

// 17 weeks of 16 games and an empty slot, the tie-breaker game last; every team with five aliases.
vd::ScheduleCardContent FullSeason() {
  vd::ScheduleCardContent card = vd::SampleScheduleCard();
  card.Weeks = vd::MaxSeasonWeeks;
  for (vd::ScheduleTeam& team : card.Teams)
    team.Names = {team.Names[0], team.Team.substr(0, 3), team.Team + " " + team.Names[0], "The " + team.Names[0],
                  team.Names[0] + "!"};
  card.Games.clear();
  for (int week = 0; week < vd::MaxSeasonWeeks; ++week) {
    std::vector<vd::ScheduleGame> games;
    for (int game = 0; game < 17; ++game) {
      if (game == 16 - week % 5) {
        games.push_back({vd::EmptySlot, vd::EmptySlot});
        continue;
      }
      const std::size_t visitor = (week + 2 * game) % card.Teams.size();
      games.push_back({card.Teams[visitor].Team, card.Teams[(visitor + 1) % card.Teams.size()].Team});
    }
    games.push_back(games.front());
    card.Games.push_back(games);
  }
  return card;
}

void WriteDecrypted(const std::string& folder, const std::string& name, const vd::ScheduleCardContent& content) {
  const std::string card = folder + "/" + name + ".encrypted";
  std::filesystem::remove(card);
  std::filesystem::remove(folder + "/" + name);
  vd::WriteScheduleCard(card, content);
  vb::dao::DBEngine::CompactDatabase(card, folder + "/" + name, vb::dao::dbLangGeneral, vb::dao::dbDecrypt,
                                     vd::SchedulePassword());
  std::filesystem::remove(card);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: card_seeds <folder>\n");
    return 2;
  }
  WriteDecrypted(argv[1], "sample_card.crd", vd::SampleScheduleCard());
  WriteDecrypted(argv[1], "full_season_card.crd", FullSeason());
  return 0;
}
