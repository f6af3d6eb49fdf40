/*
 * Builds the texts of the season commands' questions and messages. Each text puts the season name
 * in capitals. The failure texts pass their sentence and error number through WithErrorNumber
 * before joining it to the name. Callers show the texts themselves.
 */
#include "store/season_command_messages.h"

#include "app/settings/settings.h"
#include "platform/text/strings.h"
#include "store/store_messages.h"

namespace vd {

// The entry goes in untrimmed, so the space SaveAs puts before an unlisted name appears as a
// second space after "season".
std::string SeasonExistsQuestion(const std::string& entry, const std::string& verb) {
  return "The season " + vb::UCase(entry) + " already exists.\nDo you want to " + verb + " it?";
}

std::string SeasonMissingText(const std::string& name) { return "The season " + vb::UCase(name) + " does not exists."; }

// Builds on SeasonMissingText, so both texts open with the same sentence.
std::string CreateMissingSeasonQuestion(const std::string& name) {
  return SeasonMissingText(name) + "\nDo you want to create it?";
}

std::string NotASeasonNameText(const std::string& name) {
  return vb::UCase(name) + " cannot be used as a season name!";
}

std::string NotASaveNameText(const std::string& name) { return vb::UCase(name) + " cannot be used to save a season!"; }

std::string NameNotUsableText(const std::string& name, int number) {
  return vb::UCase(name) + "\n\n" + WithErrorNumber("Cannot use this name to save a season!", number);
}

std::string SeasonFileInUseText(const std::string& name, int number) {
  return vb::UCase(name) + "\n\n" + WithErrorNumber("This file is in use by another application.", number);
}

// Only one line break separates the name from the sentence here; the other failure texts use two.
std::string SeasonFileErrorText(const std::string& name, int number) {
  return vb::UCase(name) + "\n" + WithErrorNumber("Vandreth has detected an error with this file! ", number);
}

std::string SeasonLeftLostText(const std::string& name, int number) {
  return vb::UCase(name) + "\n\n" +
         WithErrorNumber("Vandreth cannot open this season again and will close now.", number) +
         "\nThe season's file is left as it is and opens at the next start.";
}

std::string CarryPlayersQuestion() { return "Do you want to use the players from this season?"; }

std::string PreviousCardQuestion() { return "Do you want to use the Schedule Card from the previous season?"; }

// InfoAddress() is read at each call and placed between the fixed lines and the closing question.
std::string NoSeasonCardQuestion() {
  return "This season does not have a Schedule Card.\n"
         "Vandreth needs a Schedule Card to set the games for each week.\n"
         "To obtain a Schedule Card contact " +
         InfoAddress() + "\n\nDo you want Vandreth to create a sample season?";
}

}  // namespace vd
