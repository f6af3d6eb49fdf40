/*
 * Builds and shows the player commands' message boxes. Most are titled with ProductTitle;
 * taken-name and failure messages use the title passed in. Retry and Yes answers are returned as
 * true.
 */
#include "players/player_messages.h"

#include "app/window/product_title.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/strings.h"
#include "players/name_rules.h"
#include "store/store_messages.h"

namespace vd {

namespace {

// The number of blanks placed before the refused-character list on its second line.
constexpr int RefusedListIndent = 29;
constexpr const char* RemovalNote = "Note: Player information is automatically saved.";

bool AnsweredYes(const std::string& prompt, int icon) {
  // vbDefaultButton2 makes No the default button, so pressing Enter declines.
  return vb::MsgBox(prompt, vb::vbYesNo + icon + vb::vbDefaultButton2, ProductTitle) == vb::vbYes;
}

// "\ / : ... { }": each character but the last followed by a blank.
std::string SpacedCharacters() {
  std::string list;
  for (const char c : RefusedNameCharacters) list += std::string(list.empty() ? "" : " ") + c;
  return list;
}

}  // namespace

void ShowRefusedCharacters() {
  vb::MsgBox("A player name cannot contain any of the following characters:\n" + vb::Space(RefusedListIndent) +
                 SpacedCharacters(),
             vb::vbOKOnly + vb::vbExclamation, ProductTitle);
}

bool RetryReservedName(const std::string& name) {
  return vb::MsgBox("The name " + vb::UCase(name) + " cannot be used for a player name.",
                    vb::vbRetryCancel + vb::vbQuestion, ProductTitle) == vb::vbRetry;
}

bool RetryTakenName(const std::string& name, bool inWeek, bool renaming) {
  const std::string where = inWeek ? " is already in the current week." : " is already in the current season.";
  return vb::MsgBox("The player " + vb::UCase(name) + where, vb::vbRetryCancel + vb::vbQuestion,
                    renaming ? EditPlayerTitle : NewPlayerTitle) == vb::vbRetry;
}

void ShowReturningPlayer(const std::string& name, bool hasYtdTotals) {
  const std::string ending =
      hasYtdTotals ? " and has existing Year To Date totals." : "\n but has no existing Year To Date totals.";
  vb::MsgBox("The player name " + vb::UCase(name) + " has been used in previous weeks," + ending,
             vb::vbOKOnly + vb::vbInformation, ProductTitle);
}

bool ConfirmRemoveFromWeek(const std::string& who) {
  return AnsweredYes("Remove " + who + " from the current week?\n\n" + RemovalNote, vb::vbQuestion);
}

bool ConfirmDeleteAllFromSeason() {
  // The second warning is asked only after a Yes to the first; a No ends it with false.
  return AnsweredYes(std::string("Do you want to delete all players from the current season?\n\n") + RemovalNote,
                     vb::vbQuestion) &&
         AnsweredYes(std::string("Warning: This will delete all players from the current season.\n\n") + RemovalNote +
                         "\n\nDo you want to continue?",
                     vb::vbExclamation);
}

void ShowPlayerFailure(int number, const char* title) {
  // The error number is joined to the text by WithErrorNumber, under the command's title.
  vb::MsgBox(WithErrorNumber("Vandreth has encountered an error.", number), vb::vbOKOnly + vb::vbExclamation, title);
}

}  // namespace vd
