#pragma once
// The texts of the season store's message boxes.

#include <string>

#include "app/window/product_title.h"

namespace vd {

inline constexpr const char* DisclaimerTitle = "Vandreth Disclaimer";

// A message with the error number behind it: "<text> (<number>)".
std::string WithErrorNumber(const std::string& text, int number);
// "Contact <support address> for more information."
std::string ContactLine();

std::string DisclaimerText();
std::string CreateSeasonFailedText(int number);
std::string LoadingFailedText(int number);

std::string NoSeasonFileText();
std::string NoScheduleCardQuestion(const std::string& seasonName);
std::string ScheduleCardInUseText(int number);
std::string InvalidScheduleCardText(int number);

}  // namespace vd
