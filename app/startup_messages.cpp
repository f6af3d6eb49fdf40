/*
 * Builds the start-up's message box texts as plain strings; none of them shows a box. Texts that
 * carry an error go through WithErrorNumber, and most of them end with ContactLine. The two
 * damaged-season questions share one closing block that names the default season file and asks Yes
 * or No. SeasonReplacedText picks one of four sentences, by whether the replaced file is the one
 * that failed and by whether a backup was restored.
 */
#include "app/startup_messages.h"

#include "platform/files/known_folders.h"

#include "app/window/season_name_rule.h"
#include "app/settings/settings.h"
#include "platform/text/strings.h"
#include "store/store_messages.h"

namespace vd {
namespace {

// The shared closing block of both damaged-season questions; it warns that the named default
// season file may be overwritten if the user goes on.
std::string NewDefaultSeasonLines(const std::string& defaultSeasonFile) {
  return "The season name (" + defaultSeasonFile + ") will be used to create a new season.\n"
         "If this season file is already in the program folder, it will be overwritten. \n\n"
         "Do you want to continue?";
}

}  // namespace

std::string SmallScreenText() { return "Vandreth can only be run at 800 x 600 resolution or higher."; }

std::string ProgramAtRootText() { return "This program must be in a folder to run."; }

std::string SecondInstanceText() {
  return "Only one instance of Vandreth can be opened at time.\n"
         "If the program was recently closed, wait a few moments and try again.";
}

// The numbered error comes first, then the explanation and a Yes/No question; the caller decides
// what a Yes does.
std::string FormsLibraryQuestion(const std::string& description, int number) {
  return WithErrorNumber(description, number) +
         "\n\n"
         "Vandreth uses a file called Fm20.dll.  When the file is installed, "
         "it does not correctly register itself in the Windows registry, "
         "if you do not have any Microsoft Office 97 / 2000 "
         "products installed.  There is a patch available for this file from Microsoft.  "
         "Installing this patch file will correct the problem.  "
         "If this patch is not installed, Vandreth will not run."
         "\n\n"
         "Do you want to install the patch file now?";
}

std::string FormsLibraryVisitText(const std::string& description, int number) {
  return WithErrorNumber(description, number) + "\n\nVisit " + WebAddress() + " for more information on this file.";
}

std::string RestartAfterPatchText() { return "Restart Vandreth after installing the patch file."; }

std::string FormsSetupMissingText(const std::string& package, int number) {
  return WithErrorNumber("The setup package '" + package + "' could not be started.", number) + "\n\n" + ContactLine();
}

// The folder is read from ProgramFolder each time the text is built.
std::string MissingFilesText(const std::string& description, int number) {
  // The program's files live in its own folder here; there is no system folder to name.
  return WithErrorNumber(description, number) + "\n\nMissing files must be placed in the program folder '" +
         vb::ProgramFolder() + "'.\n" + ContactLine();
}

// Only the error number is shown here; the description does not appear.
std::string LoadingErrorText(int number) {
  return LoadingFailedText(number) + "\n\n" + ContactLine();
}

// The file name is shown upper-cased, followed by the refused characters as RefusedCharactersLine
// gives them.
std::string RefusedNameText(const std::string& fileName) {
  return vb::UCase(fileName) +
         "\n\nThis season filename contains one of the following characters:\n" + RefusedCharactersLine() +
         "\nRemove any of these characters from the name and restart Vandreth.";
}

std::string NotAvailableText(const std::string& fileName) {
  return "The file '" + fileName + "' is not available.";
}

// The three not-available texts share NotAvailableText's opening with the full path and differ
// only in the sentence before the numbered error.
std::string NotWritableText(const std::string& path, const std::string& description, int number) {
  return NotAvailableText(path) + "\n\nVandreth may not write to this file or in its folder: " +
         WithErrorNumber(description, number);
}

std::string NotReadableText(const std::string& path, const std::string& description, int number) {
  return NotAvailableText(path) + "\n\nVandreth cannot read this file: " + WithErrorNumber(description, number);
}

std::string NotUsableText(const std::string& path, const std::string& description, int number) {
  return NotAvailableText(path) + "\n\nVandreth could not use this file: " + WithErrorNumber(description, number);
}

// The number opens the text on a line of its own, without WithErrorNumber's wording.
std::string DamagedNoBackupQuestion(int number, const std::string& defaultSeasonFile) {
  return std::to_string(number) +
         "\nThe last season file opened has been corrupted and cannot be opened by Vandreth.\n\n" +
         NewDefaultSeasonLines(defaultSeasonFile);
}

// The same question as DamagedNoBackupQuestion, but naming the file that failed again after a
// restore.
std::string DamagedAfterRestoreQuestion(int number, const std::string& fileName,
                                        const std::string& defaultSeasonFile) {
  return std::to_string(number) + "\nThe file '" + fileName +
         "' has been corrupted and cannot be opened by Vandreth.\n\n" + NewDefaultSeasonLines(defaultSeasonFile);
}

// Example with failedFile "a": replacedFile "a" gives "replaced by the backup copy" when restored,
// else "a new, empty season ... in its place"; replacedFile "b" names b in either sentence. The
// comparison is exact, so two names that differ only in case count as different files.
std::string SeasonReplacedText(const std::string& failedFile, const std::string& replacedFile, bool restored) {
  const std::string failed = "The season file '" + failedFile + "' could not be opened. ";
  if (replacedFile == failedFile)
    return failed + (restored ? "It has been replaced by the backup copy of the season."
                              : "A new, empty season has been created in its place.");
  if (restored)
    return failed + "The season file '" + replacedFile + "' has been replaced by the backup copy of its season.";
  return failed + "A new, empty season has been created as '" + replacedFile + "'.";
}

}  // namespace vd
