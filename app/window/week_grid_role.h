#pragma once
// The week grid's role: the grid and its frame, the mode options, the row labels, the scroll buttons and their
// timer, the in-grid editors, and the state of the edit under way.

#include <functional>
#include <string>

#include "app/window/commit_kind.h"

namespace vb {
class ComboBox;
class FlexGrid;
class Frame;
class Label;
class ListBox;
class OptionButton;
class TextBox;
class TimerControl;
class CommandButton;
template <class T>
class ControlArray;
}  // namespace vb

namespace vd {

struct MainWindowParts;

// RunState values.
enum RunStateValue { Idle = 0, CancelRequested = 1, GridSelfMove = 2, CarryPlayers = 3 };

// The mode options OptSelect(0) to OptSelect(2).
enum ModeOptionIndex { SetGamesOption = 0, ClickWinnersOption = 1, NeutralModeOption = 2 };

// Directions of the automatic column scrolling: the index of the last scroll button used.
enum AutoScrollDirection { LeftByGroup = 0, LeftByOne = 1, RightByOne = 2, RightByGroup = 3 };

struct WeekGridRole {
  explicit WeekGridRole(MainWindowParts& parts);

  vb::Frame& FrmGrid;
  vb::FlexGrid& FlexGrid;
  vb::ControlArray<vb::OptionButton>& OptSelect;
  // The row labels and their frame, left of the grid.
  vb::Frame& FrmHiLite;
  vb::ControlArray<vb::Label>& LblHiLite;
  // The column scroll buttons: 0 left by a group, 1 left by one, 2 right by one, 3 right by a group, 4 and 5
  // (hidden) hide and show the game columns, 6 the auto-scroll; and the auto-scroll's timer.
  vb::ControlArray<vb::CommandButton>& CmdScroll;
  vb::TimerControl& Timer1;

  // The in-grid editors, hidden while idle. TxtBreaker is also the CommandBox.
  vb::TextBox& TxtName;
  vb::ListBox& LstPic;
  vb::TextBox& TxtPts;
  vb::ListBox& LstScore;
  vb::ControlArray<vb::TextBox>& TxtScore;
  vb::ComboBox& CmbTieB;
  vb::TextBox& TxtBreaker;
  // The point values still free for the pick being edited; never shown.
  vb::ListBox& LstNum;

  int& EditCol;
  int& EditRow;
  int& RunState;
  int& AutoScrollDir;
  std::string& WeekScoreTemplate;
  int& KeyCommitMark;
  std::string& SearchTarget;
  int& GroupStepSize;
  int& ScrollPassCount;
  float& GridDropX;
  // The guess box's last text that was no CommandBox code: a code written over a guess being typed commits it first.
  std::string& TypedGuess;

  // The NeutralOption OptSelect(2): selecting it ends either mode; its back colour is RowHighlightOn.
  vb::OptionButton& NeutralOption() const;
  bool RowHighlightOn() const;
  void SetRowHighlightOn(bool on) const;
  // The width of a text in the grid's cell font, in twips: the width the auto-sized measuring label Label1(2) takes
  // for it as its caption, without the label going through the caption and back.
  int MeasureText(const std::string& text) const;

  // CommitEdit(Kind) when a test stands in for it: the commit of the open editor of a kind (0 name, 1 points,
  // 2 winner), run by the end of an edit, leaving "" or "Stop" in the RequestWord, or the tie-breaker standings (5).
  // Unset, the grid's own CommitEdit runs.
  std::function<void(CommitKind Kind)>& CommitEdit;
  // The name editor's commit as the end of an edit runs it (kind 0): it leaves "" or "Stop" in the RequestWord.
  std::function<void()>& CommitName;
  // Whether a key is held down at this moment (the highlight follows the cursor while Up or Down is held).
  std::function<bool(int KeyCode)>& KeyHeld;

private:
  MainWindowParts& parts_;
};

}  // namespace vd
