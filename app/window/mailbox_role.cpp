/*
 * Binds MailboxRole's references to the main window's parts and keeps its flags as menu check
 * marks and control values. Every getter reads them back from those controls, so the parts must
 * outlive the role.
 */
#include "app/window/mailbox_role.h"

#include "app/window/main_window_parts.h"
#include "platform/text/search.h"

namespace vd {

MailboxRole::MailboxRole(MainWindowParts& parts)
    : Label1(parts.Label1),
      LblPrint(parts.LblPrint),
      ChkPopUp(parts.ChkPopUp),
      ChkPicks(parts.ChkPicks),
      CmbTeam(parts.CmbTeam),
      CmbPlayers(parts.CmbPlayers),
      RhTxBx(parts.RhTxBx),
      SeasonFileArg(parts.SeasonFileArg),
      BackupCheck(parts.BackupCheck),
      PreviousSeasonName(parts.PreviousSeasonName),
      PreviousSeasonFile(parts.PreviousSeasonFile),
      WeeksToAdd(parts.WeeksToAdd),
      NewColumnMark(parts.NewColumnMark),
      PlayerItemIndex(parts.PlayerItemIndex),
      PicksListDrag(parts.PicksListDrag),
      ReportOpenedMark(parts.ReportOpenedMark),
      parts_(parts) {}

// The flags live in menu check marks: each getter reads an item's Checked, and each setter writes
// it.
bool MailboxRole::HoldRedraw() const { return parts_.MnuFile(7).Checked(); }
void MailboxRole::SetHoldRedraw(bool on) const { parts_.MnuFile(7).SetChecked(on); }
bool MailboxRole::SavingOnLeave() const { return parts_.MnuFile(0).Checked(); }
void MailboxRole::SetSavingOnLeave(bool on) const { parts_.MnuFile(0).SetChecked(on); }
bool MailboxRole::OrderingSave() const { return parts_.MnuOrder(0).Checked(); }
void MailboxRole::SetOrderingSave(bool on) const { parts_.MnuOrder(0).SetChecked(on); }
bool MailboxRole::RenameMode() const { return parts_.MnuPlayer(0).Checked(); }
void MailboxRole::SetRenameMode(bool on) const { parts_.MnuPlayer(0).SetChecked(on); }
bool MailboxRole::StatsWithTeams() const { return parts_.MnuStats(0).Checked(); }
void MailboxRole::SetStatsWithTeams(bool on) const { parts_.MnuStats(0).SetChecked(on); }
// True only when MnuSStyle(3)'s caption matches "&Options" under SameText.
bool MailboxRole::SheetTabRequest() const { return vb::SameText(parts_.MnuSStyle(3).Caption(), "&Options"); }
// Only the value 1 counts as open, so any other value reads false.
bool MailboxRole::PlayerPopupOpen() const { return ChkPopUp.Value() == 1; }
void MailboxRole::SetPlayerPopupOpen(bool open) const { ChkPopUp.SetValue(open ? 1 : 0); }
// TxtBreaker takes a std::string, so the code is copied into one.
void MailboxRole::SetCommandBox(std::string_view code) const { parts_.TxtBreaker.SetText(std::string(code)); }

}  // namespace vd
