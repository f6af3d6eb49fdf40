/*
 * Builds and reads the schedule card, an encrypted database. WriteScheduleCard makes it under a
 * work name through ReplaceThrough, with one Visitor/Home text table per week, a one-record
 * Registration table holding the number of weeks, and a Teams table of each team and its aliases
 * indexed on the team. Readers open it exclusively with the same password, check the tables with
 * CheckScheduleCard, and then either read a week through OpenScheduleWeek and GridGameOf or copy
 * the teams into a season with CopyScheduleTeams.
 */
#include "store/schedule_card.h"

#include "app/settings/file_passwords.h"
#include "platform/dao/dao.h"
#include "platform/text/search.h"
#include "store/file_swap.h"
#include "store/season_schema.h"

namespace vd {

using namespace vb::dao;

namespace {

// Zero length is allowed and the default is empty, so a record added without a value holds ""
// rather than Null.
void AppendText(TableDef& table, const std::string& name) {
  Field field = table.CreateField(name, dbText, StoredTextLength);
  field.SetAllowZeroLength(true);
  field.SetDefaultValue("");
  table.Fields().Append(field);
}

void CreateTextTable(Database& db, const std::string& name, const std::vector<std::string>& fields) {
  TableDef table = db.CreateTableDef(name);
  for (const std::string& field : fields) AppendText(table, field);
  db.TableDefs().Append(table);
}

// The team column comes first, then alias columns 1 to TeamAliasCount. WriteTeams and
// CopyScheduleTeams share this list, so both Teams tables get the same columns.
std::vector<std::string> TeamFields() {
  std::vector<std::string> fields = {TeamField};
  for (int i = 1; i <= TeamAliasCount; ++i) fields.push_back(TeamAliasField(i));
  return fields;
}

// Records are added in the order of `games`, and readers rely on that order: the record at
// ScheduleTieBreakerRecord names the tie-breaker.
void WriteGames(Database& db, int week, const std::vector<ScheduleGame>& games) {
  const std::string table = WeekTableName(week);
  CreateTextTable(db, table, {VisitorField, HomeField});
  Recordset records = db.OpenRecordset(table, dbOpenTable);
  for (const ScheduleGame& game : games) {
    records.AddNew();
    records.Fields(VisitorField).SetValue(game.Visitor);
    records.Fields(HomeField).SetValue(game.Home);
    records.Update();
  }
}

void WriteRegistration(Database& db, int weeks) {
  TableDef table = db.CreateTableDef(std::string(RegistrationTable));
  Field field = table.CreateField(WeeksField, dbInteger);
  field.SetDefaultValue(1);
  table.Fields().Append(field);
  db.TableDefs().Append(table);
  Recordset record = db.OpenRecordset(std::string(RegistrationTable), dbOpenTable);
  record.AddNew();
  record.Fields(WeeksField).SetValue(weeks);
  record.Update();
}

void WriteTeams(Database& db, const std::vector<ScheduleTeam>& teams) {
  const std::string name(TeamsTable);
  CreateTextTable(db, name, TeamFields());
  db.Execute("CREATE INDEX " + QuoteName(std::string(SeasonIndexName)) + " ON " + QuoteName(name) + " (" +
             QuoteName(TeamField) + ");");
  Recordset records = db.OpenRecordset(name, dbOpenTable);
  for (const ScheduleTeam& team : teams) {
    records.AddNew();
    records.Fields(TeamField).SetValue(team.Team);
    // Names[i - 1] fills alias i, so alias 1 takes Names[0]. TeamAliasCount must stay within the
    // five entries of Names.
    for (int i = 1; i <= TeamAliasCount; ++i) records.Fields(TeamAliasField(i)).SetValue(team.Names[i - 1]);
    records.Update();
  }
}

}  // namespace

// The new encrypted file has an empty password until NewPassword sets the card's. Games[0] becomes
// WeekTableName(1), Games[1] WeekTableName(2), and so on. The database is closed inside the
// callback, so the work file is not held open when the callback returns.
void WriteScheduleCard(const std::string& path, const ScheduleCardContent& content) {
  ReplaceThrough(path, [&content](const std::string& work) {
    Database db = DBEngine::CreateDatabase(work, dbLangGeneral, dbEncrypt);
    db.NewPassword("", SchedulePassword());
    for (std::size_t w = 0; w < content.Games.size(); ++w) WriteGames(db, static_cast<int>(w) + 1, content.Games[w]);
    WriteRegistration(db, content.Weeks);
    WriteTeams(db, content.Teams);
    db.Close();
  });
}

Database OpenScheduleCard(const std::string& path) {
  return DBEngine::OpenDatabase(path, true, false, ";pwd=" + SchedulePassword());
}

std::optional<int> ScheduleCardWeeks(Database& card) {
  Recordset record = card.OpenRecordset(std::string(RegistrationTable), dbOpenSnapshot);
  // Only the first record counts. An empty Registration gives nothing, and CheckScheduleCard then
  // leaves the season's weeks alone.
  if (record.Eof()) return std::nullopt;
  return static_cast<int>(record.Fields(WeeksField).Value().ToInteger());
}

Recordset OpenScheduleWeek(Database& card, const std::string& weekTable) {
  // A Null or empty visitor fails the <> '' test and is left out. EmptySlot records stay in and
  // reach GridGameOf.
  return card.OpenRecordset("SELECT * FROM " + QuoteName(weekTable) + " WHERE Visitor <> '';", dbOpenSnapshot);
}

ScheduleGame GridGameOf(Recordset& games) {
  const std::string visitor = games.Fields(VisitorField).Value().ToText();
  // The comparison ignores case, so "x" is an empty slot too. An empty slot gives a game whose two
  // teams are empty texts.
  if (vb::SameText(visitor, EmptySlot)) return {};
  return {visitor, games.Fields(HomeField).Value().ToText()};
}

void CopyScheduleTeams(Database& card, Database& season) {
  const std::string teams(TeamsTable);
  // SELECT ... INTO makes Teams anew in the season file, so the old one is dropped first.
  if (season.TableDefs().Contains(teams)) season.Execute("DROP TABLE " + QuoteName(teams) + ";");
  const std::vector<std::string> fields = TeamFields();
  std::string list;
  // Puts ", " between the names and nothing before the first, so fields A, B, C give "A, B, C".
  for (const std::string& field : fields) list += (list.empty() ? "" : ", ") + field;
  card.Execute("SELECT " + list + " INTO " + QuoteName(teams) + " IN " + QuoteString(season.Name()) + " FROM " +
               QuoteName(teams) + ";");
  season.Execute("CREATE INDEX " + QuoteName(std::string(SeasonIndexName)) + " ON " + QuoteName(teams) + " (" +
                 QuoteName(TeamField) + ");");
  season.TableDefs().Refresh();
}

void CheckScheduleCard(Database& card, const std::string& weekTable) {
  TableDefsCollection& tables = card.TableDefs();
  for (const std::string& table : {std::string(RegistrationTable), std::string(TeamsTable), weekTable})
    if (!tables.Contains(table)) Throw(err::TableNotFound, table);
  const std::optional<int> weeks = ScheduleCardWeeks(card);
  if (!weeks) return;  // a card without a number of weeks leaves the season's alone
  // For a card of 2 weeks, WeekTableName(1) and WeekTableName(2) must exist. Zero weeks, or more
  // than MaxSeasonWeeks, throws before any week table is looked for.
  if (*weeks < 1 || *weeks > MaxSeasonWeeks) Throw(err::InvalidArgument);
  for (int week = 1; week <= *weeks; ++week)
    if (!tables.Contains(WeekTableName(week))) Throw(err::TableNotFound, WeekTableName(week));
}

}  // namespace vd
