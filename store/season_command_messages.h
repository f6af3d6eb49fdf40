#pragma once
// The texts of the season commands' questions and messages.

#include <string>

namespace vd {

// The title of the refused-name message: the product's name and one double quote.
inline constexpr const char* RefusedSeasonNameTitle = "Vandreth\"";

// "The season <entry in capitals> already exists." and the question of New ("open") or Save As ("replace").
std::string SeasonExistsQuestion(const std::string& entry, const std::string& verb);
std::string SeasonMissingText(const std::string& name);
std::string CreateMissingSeasonQuestion(const std::string& name);
std::string NotASeasonNameText(const std::string& name);
std::string NotASaveNameText(const std::string& name);

// The failure path's messages, each with the error number.
std::string NameNotUsableText(const std::string& name, int number);
std::string SeasonFileInUseText(const std::string& name, int number);
std::string SeasonFileErrorText(const std::string& name, int number);
// The season left could not be opened again: the program ends and leaves its files to the next start.
std::string SeasonLeftLostText(const std::string& name, int number);

std::string CarryPlayersQuestion();
std::string PreviousCardQuestion();
std::string NoSeasonCardQuestion();

}  // namespace vd
