#pragma once
// The messages of the players' commands: the name commit's M1 to M5, the removal questions, and a database failure
// of a player command.

#include <string>

namespace vd {

// M1: the refused characters.
void ShowRefusedCharacters();
// M2: a reserved name; true for Retry.
bool RetryReservedName(const std::string& name);
// M3 (renaming) and M4 (a new player): the name is a player's already; true for Retry.
bool RetryTakenName(const std::string& name, bool inWeek, bool renaming);
// M5: a season player outside the week comes back, with or without year-to-date totals.
void ShowReturningPlayer(const std::string& name, bool hasYtdTotals);

// The removal questions, Yes and No with No the default: "Remove " + who + " from the current week?" (who is a
// name in capitals or "all players"), and Remove All's two questions about the season; true for Yes to all asked.
bool ConfirmRemoveFromWeek(const std::string& who);
bool ConfirmDeleteAllFromSeason();

// The titles of the players' messages.
inline constexpr const char* NewPlayerTitle = "Vandreth (New Player)";
inline constexpr const char* EditPlayerTitle = "Vandreth (Edit Player)";
// A database failure of a player command, with its number.
void ShowPlayerFailure(int number, const char* title);

}  // namespace vd
