#include "players/name_rules.h"

#include <cctype>

#include "platform/dao/field_definition.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "store/season_schema.h"

namespace vd {

namespace {

constexpr int Backtick = 96;
constexpr int Delete = 127;

// "Week" followed by one or two digits, with or without a blank between.
bool IsWeekNumberName(const std::string& name) {
  if (!vb::SameText(vb::Left(name, 4), "Week")) return false;
  std::string rest = vb::Mid(name, 5);
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  if (rest.empty() || rest.size() > 2) return false;
  for (const char c : rest)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A player's name is a field of every week table he plays in: it may not be one of the table's fixed fields, nor a
// name by which the database reaches a record's number, which a field of that name would hide.
bool IsWeekTableWord(const std::string& name) {
  for (const char* field : {RowField, VisitorField, HomeField, WinnerField})
    if (vb::SameText(name, field)) return true;
  for (const char* key : vb::dao::RecordKeyNames)
    if (vb::SameText(name, key)) return true;
  return false;
}

}  // namespace

bool DroppedNameKey(int keyAscii) {
  return keyAscii == Backtick || (keyAscii > 0 && keyAscii < 128 &&
                                  RefusedNameCharacters.find(static_cast<char>(keyAscii)) != std::string_view::npos);
}

bool HoldsRefusedCharacter(const std::string& name) {
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 32 || c == Delete || c == Backtick || RefusedNameCharacters.find(ch) != std::string_view::npos)
      return true;
  }
  return false;
}

bool IsReservedName(const std::string& name, const std::string& weekListText, const std::string& seasonName) {
  if (IsWeekTableWord(name)) return true;
  for (const std::string_view word : {WeekTotalsTable, std::string_view("Brelmox"), std::string_view("Vandreth")})
    if (vb::SameText(name, word)) return true;
  return IsWeekNumberName(name) || vb::SameText(name, vb::LTrim(weekListText)) || vb::SameText(name, seasonName);
}

}  // namespace vd
