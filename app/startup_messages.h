#pragma once
// The texts of the start-up's message boxes: the splash window's refusals and failures, and the season file's.

#include <string>

namespace vd {

std::string SmallScreenText();
std::string ProgramAtRootText();
std::string SecondInstanceText();

// The splash window's messages for an error that ends the loading.
std::string FormsLibraryQuestion(const std::string& description, int number);
std::string FormsLibraryVisitText(const std::string& description, int number);
std::string RestartAfterPatchText();
std::string FormsSetupMissingText(const std::string& package, int number);
std::string MissingFilesText(const std::string& description, int number);
std::string LoadingErrorText(int number);

std::string RefusedNameText(const std::string& fileName);
std::string NotAvailableText(const std::string& fileName);
// A file that the program may not write, or cannot read (the season file, the settings): the not-available message,
// with why.
std::string NotWritableText(const std::string& path, const std::string& description, int number);
std::string NotReadableText(const std::string& path, const std::string& description, int number);
// Any other failure that says nothing of the file's content: the not-available message with the error as it came.
std::string NotUsableText(const std::string& path, const std::string& description, int number);
std::string DamagedNoBackupQuestion(int number, const std::string& defaultSeasonFile);
std::string DamagedAfterRestoreQuestion(int number, const std::string& fileName, const std::string& defaultSeasonFile);
// Said, with where the old file was kept, whenever the start-up put another file in a season file's place: the file
// that failed to open, and the one replaced, which is another when a new season takes the default season's name.
std::string SeasonReplacedText(const std::string& failedFile, const std::string& replacedFile, bool restored);

}  // namespace vd
