#pragma once
// The hidden mailboxes: the flags, lists and measuring labels through which the window's commands ask one another
// for work (their words are in mailbox_words.h), the check marks callers set around a call, and the values one
// command hands the next.

#include <string>
#include <string_view>

namespace vb {
class CheckBox;
class ComboBox;
class Label;
class PicksTextBuffer;
template <class T>
class ControlArray;
}  // namespace vb

namespace vd {

struct MainWindowParts;

struct MailboxRole {
  explicit MailboxRole(MainWindowParts& parts);

  vb::ControlArray<vb::Label>& Label1;
  vb::Label& LblPrint;
  vb::CheckBox& ChkPopUp;
  vb::CheckBox& ChkPicks;
  vb::ComboBox& CmbTeam;
  vb::ComboBox& CmbPlayers;
  // RhTxBx: the hidden text buffer the picks are read from.
  vb::PicksTextBuffer& RhTxBx;

  // The hidden week player list.
  vb::ComboBox& WeekPlayerList() const { return CmbPlayers; }
  // Menu check marks that callers set around a call: HoldRedraw (MnuFile(7)), SavingOnLeave (MnuFile(0)),
  // OrderingSave (MnuOrder(0)), RenameMode (MnuPlayer(0)), StatsWithTeams (MnuStats(0)).
  bool HoldRedraw() const;
  void SetHoldRedraw(bool on) const;
  bool SavingOnLeave() const;
  void SetSavingOnLeave(bool on) const;
  bool OrderingSave() const;
  void SetOrderingSave(bool on) const;
  bool RenameMode() const;
  void SetRenameMode(bool on) const;
  bool StatsWithTeams() const;
  void SetStatsWithTeams(bool on) const;
  // SheetTabRequest: the workbook options item asks the Options window for its sheet tab.
  bool SheetTabRequest() const;
  // PlayerPopupOpen: ChkPopUp is 1 exactly while the player menu is shown.
  bool PlayerPopupOpen() const;
  void SetPlayerPopupOpen(bool open) const;
  // The CommandBox: codes written into TxtBreaker ask the main window for a command.
  void SetCommandBox(std::string_view code) const;

  // Values one operation hands to the next.
  std::string& SeasonFileArg;
  std::string& BackupCheck;
  std::string& PreviousSeasonName;
  std::string& PreviousSeasonFile;
  int& WeeksToAdd;
  // NewColumnMark: NewColumnWord while the column under the name editor was appended by New Player, else "".
  std::string& NewColumnMark;
  int& PlayerItemIndex;
  // PicksListDrag: 1 while files dragged out of the picks files window's list are under way.
  int& PicksListDrag;
  // ReportOpenedMark: "OLE" from a View Report that opened its report until the totals pop-up's button clears it.
  std::string& ReportOpenedMark;

private:
  MainWindowParts& parts_;
};

}  // namespace vd
