/*
 * Builds the season store's message-box texts from fixed wording, the support and info addresses
 * from the settings and the season's schedule card path. The failure texts end with their error
 * number through WithErrorNumber.
 */
#include "store/store_messages.h"

#include "app/settings/settings.h"
#include "store/season_paths.h"

namespace vd {

std::string WithErrorNumber(const std::string& text, int number) {
  // The number follows after one space, in parentheses, with nothing after it:
  // WithErrorNumber("Cannot load.", 3) gives "Cannot load. (3)".
  return text + " (" + std::to_string(number) + ")";
}

std::string ContactLine() { return "Contact " + SupportAddress() + " for more information."; }

std::string DisclaimerText() {
  return "Vandreth keeps the records of a football pool played for entertainment only.\n"
         "It is provided as it is, without warranty of any kind.\n"
         "You alone are responsible for the pool you run with it and for the results it shows.";
}

std::string CreateSeasonFailedText(int number) {
  return WithErrorNumber("Vandreth has encountered an error.  Cannot create a new season.", number);
}

std::string LoadingFailedText(int number) {
  return WithErrorNumber("Vandreth has encountered an error while loading.", number);
}

std::string NoSeasonFileText() {
  // The error number is fixed here, not passed in, and the contact line goes on a line of its own
  // after the numbered text.
  return "Cannot set schedule.\n\n" +
         WithErrorNumber("Vandreth has encountered an error accessing the Schedule Card.", 75) + "\n" + ContactLine();
}

std::string NoScheduleCardQuestion(const std::string& seasonName) {
  // The example path comes from SeasonScheduleCard for the given season, so the text names that
  // season's folder; it ends in a yes-or-no question.
  return "Schedule Card not found.\n\n"
         "Vandreth needs a Schedule Card to set the games for each week.\n"
         "The file 'Schedule.crd' must be in the current season sub folder of the program folder.\n"
         "(e.g. " +
         SeasonScheduleCard(seasonName) + ")\n\nTo obtain a Schedule Card contact " + InfoAddress() +
         "\n\nDo you want Vandreth to create a sample season?";
}

std::string ScheduleCardInUseText(int number) {
  return WithErrorNumber("The file 'Schedule.crd' is in use by another application.", number);
}

std::string InvalidScheduleCardText(int number) {
  // The heading line and a blank line come before the numbered text, and the info address goes on
  // the line after it.
  return "Invalid Schedule Card !\n\n" + WithErrorNumber("The file 'Schedule.crd' is not a valid file.", number) +
         "\nTo obtain a Schedule Card contact " + InfoAddress();
}

}  // namespace vd
