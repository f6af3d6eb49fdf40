#pragma once
// The totals list under the grid: the list, its buttons and its labels (LblPlayer(0) counts its players,
// LblPlayer(1) names its view, LblPlayer(2) shows the season).

#include <string>

namespace vb {
class ComboBox;
class CommandButton;
class Label;
template <class T>
class ControlArray;
}  // namespace vb

namespace vd {

struct MainWindowParts;

struct TotalsListRole {
  explicit TotalsListRole(MainWindowParts& parts);

  vb::ControlArray<vb::Label>& LblPlayer;
  vb::ComboBox& CmbTotals;
  vb::ControlArray<vb::CommandButton>& CmdList;

  // TotalsListKind, the caption of LblPlayer(1), names the totals list's view; PlayerCountLabel, the caption of
  // LblPlayer(0), counts its players.
  std::string TotalsListKind() const;
  void SetTotalsListKind(const std::string& caption) const;
  std::string PlayerCountLabel() const;
  // Sized to its text and right-aligned; a text too long for its place grows to the left, clear of the list's buttons.
  void SetPlayerCountLabel(const std::string& caption) const;

private:
  MainWindowParts& parts_;
};

}  // namespace vd
