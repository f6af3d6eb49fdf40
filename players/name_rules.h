#pragma once
// PlayerNameRule: which characters a player's name may not hold, which names are reserved, and which typed keys
// the name editor drops.

#include <string>
#include <string_view>

namespace vd {

// The refused characters as message M1 lists them.
inline constexpr std::string_view RefusedNameCharacters = "\\/:*?\"<>|.![]'{}";

// A key the name editor drops while typing: a refused character or the backtick.
bool DroppedNameKey(int keyAscii);
// A committed name holds a refused character, the backtick, or any control character (typed or pasted).
bool HoldsRefusedCharacter(const std::string& name);

// The names a player may not take, compared ignoring case: the week table's fixed fields and the names the database
// reaches a record's number by, "WeekTotals", "Week" with one or two digits (a blank between or not), the shown
// week's list text without its leading blank, the season's name, and the product's.
bool IsReservedName(const std::string& name, const std::string& weekListText, const std::string& seasonName);

}  // namespace vd
