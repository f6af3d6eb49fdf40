/*
 * Supplies fixed content for a schedule card. The team list gives each team its nickname as the
 * first alias. Each of the two weeks has eighteen game records: EmptySlot pairs fill the unused
 * slots, and the last record repeats a game as the week's tie-breaker. SampleScheduleCard gathers
 * these into the ScheduleCardContent that WriteScheduleCard writes.
 */
#include "store/schedule_sample.h"

namespace vd {

namespace {

const std::vector<ScheduleTeam>& SampleTeams() {
  // The list is built once, on the first call, and kept for the rest of the run. Callers get a
  // reference, and SampleScheduleCard copies it.
  static const std::vector<ScheduleTeam> teams = [] {
    const std::pair<const char*, const char*> names[] = {
        {"Arizona", "Cardinals"},     {"Atlanta", "Falcons"},        {"Baltimore", "Ravens"},
        {"Buffalo", "Bills"},         {"Carolina", "Panthers"},      {"Chicago", "Bears"},
        {"Cincinnati", "Bengals"},    {"Cleveland", "Browns"},       {"Dallas", "Cowboys"},
        {"Denver", "Broncos"},        {"Detroit", "Lions"},          {"Green Bay", "Packers"},
        {"Indianapolis", "Colts"},    {"Jacksonville", "Jaguars"},   {"Kansas City", "Chiefs"},
        {"Miami", "Dolphins"},        {"Minnesota", "Vikings"},      {"N.Y. Giants", "Giants"},
        {"N.Y. Jets", "Jets"},        {"New England", "Patriots"},   {"New Orleans", "Saints"},
        {"Oakland", "Raiders"},       {"Philadelphia", "Eagles"},    {"Pittsburgh", "Steelers"},
        {"San Diego", "Chargers"},    {"San Francisco", "49ers"},    {"Seattle", "Seahawks"},
        {"St. Louis", "Rams"},        {"Tampa Bay", "Buccaners"},    {"Tennessee", "Titans"},
        {"Washington", "Redskins"},
    };
    std::vector<ScheduleTeam> list;
    // The nickname becomes alias 1, and the other four aliases are empty texts, not Null.
    for (const auto& [team, nickname] : names) list.push_back({team, {nickname, "", "", "", ""}});
    return list;
  }();
  return teams;
}

std::vector<ScheduleGame> SampleWeek1() {
  // Records 1 to 15 are games and records 16 and 17 are EmptySlot pairs. Record 18,
  // ScheduleTieBreakerRecord, repeats the fifteenth game.
  return {{"Arizona", "Atlanta"},         {"Baltimore", "Buffalo"},     {"Carolina", "Chicago"},
          {"Cincinnati", "Cleveland"},    {"Dallas", "Denver"},         {"Detroit", "Green Bay"},
          {"Indianapolis", "Jacksonville"}, {"Kansas City", "Miami"},   {"Minnesota", "N.Y. Giants"},
          {"N.Y. Jets", "New England"},   {"New Orleans", "Oakland"},   {"Philadelphia", "Pittsburgh"},
          {"San Diego", "San Francisco"}, {"Seattle", "St. Louis"},     {"Tampa Bay", "Tennessee"},
          {"X", "X"},                     {"X", "X"},                   {"Tampa Bay", "Tennessee"}};
}

std::vector<ScheduleGame> SampleWeek2() {
  // Records 1 to 14 are games and records 15 to 17 are EmptySlot pairs. Record 18 repeats the
  // fourteenth game as the tie-breaker.
  return {{"Washington", "Tennessee"},    {"Tampa Bay", "St. Louis"},   {"Seattle", "San Francisco"},
          {"San Diego", "Pittsburgh"},    {"Philadelphia", "Oakland"},  {"New Orleans", "New England"},
          {"N.Y. Jets", "N.Y. Giants"},   {"Minnesota", "Miami"},       {"Kansas City", "Jacksonville"},
          {"Indianapolis", "Green Bay"},  {"Detroit", "Denver"},        {"Dallas", "Cleveland"},
          {"Cincinnati", "Chicago"},      {"Carolina", "Buffalo"},      {"X", "X"},
          {"X", "X"},                     {"X", "X"},                   {"Carolina", "Buffalo"}};
}

}  // namespace

// Weeks is 2, matching the two game lists, so Registration agrees with the week tables written.
ScheduleCardContent SampleScheduleCard() { return {2, {SampleWeek1(), SampleWeek2()}, SampleTeams()}; }

}  // namespace vd
