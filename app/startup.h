#pragma once
// The main window's start-up: the season file chosen, opened exclusively and checked, recovered through the
// backup copy (or replaced by a new season) when it cannot be opened; then the window set up and shown with the
// remembered week and its totals, and the season's folders, schedule file and the display font made sure of.

#include <optional>
#include <string>

namespace vb {
class VbError;
}

namespace vd {

class FrmVandreth;

bool HasRefusedCharacter(const std::string& name);

class SeasonStartUp {
public:
  explicit SeasonStartUp(FrmVandreth& w) : w_(w) {}
  // Ends with the main window shown, or with the program ended.
  void Run();

private:
  enum class Next { OpenSeason, CheckSeason, Shown, End };

  template <class Step>
  Next Guarded(Step step);
  Next ChooseSeasonFile();
  Next OpenAndShow(bool alreadyOpen);
  void TakeAsFound();
  void OpenSeasonFile();
  void CheckStructure();
  void FillWeekList();
  void SelectRememberedWeek();
  void ShowWindow();
  void FinishAfterShow();

  // Recovery (startup_recovery.cpp).
  Next Recover(const vb::VbError& failure);
  Next Restore(int number);
  Next NewDefaultSeason();
  Next GiveUp(int number);
  // The program ends after the message, leaving every file as it was.
  Next EndUntouched(const std::string& text);
  bool UsableBackupFor(const std::string& target, int number);
  std::string KeepBeforeReplacing(const std::string& path);
  void TellReplaced(const std::string& path, const std::string& keptAs, bool restored);
  void HideSplash();
  void UnloadSplash();
  void ShowSplash();

  FrmVandreth& w_;
  std::string name_;
  // The season file about to be opened, as it was before the unlocking and the open could change it.
  std::string asFoundPath_;
  std::optional<std::string> asFound_;
  // The season file whose failure started the recovery.
  std::string failedPath_;
  int restoreAttempts_ = 0;
  bool defaultSeasonMade_ = false;
};

}  // namespace vd
