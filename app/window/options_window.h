#pragma once
// The Options window: loaded hidden at start-up and kept loaded, it is the live object of every option.

#include <array>
#include <optional>
#include <string>

#include "app/window/option_boxes.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"

namespace vd {

class FrmVandreth;

// The caption of an automatic player order (0 "A to Z" ... 7 "YTD Teams"); "" for a number without one.
std::string PlayerOrderCaption(int order);

class FrmOptions : public vb::Form {
public:
  explicit FrmOptions(FrmVandreth& main);
  ~FrmOptions() override { ReleaseView(); }

  // The stored Tie as the window was opened; unset while it is closed.
  std::optional<int> TieAtOpen;
  // Takes TieAtOpen as the window opens, before any press can reach it.
  void NoteTieAtOpen();

  // --- Controls, in the order they lie from bottom to top.
  vb::TabStrip TabStrip1{*this, "TabStrip1"};
  // 1 General, 2 Save, 5 Search, 6 Sheet pages; 0 the tie breaker group; 3 and 4 the tips.
  vb::ControlArray<vb::Frame> FrmOpt{*this, "FrmOpt"};
  vb::ControlArray<vb::OptionButton> OptTie{*this, "OptTie"};
  vb::ControlArray<vb::CheckBox> ChkOpt{*this, "ChkOpt"};
  vb::CheckBox& Box(OptionBox box) const { return ChkOpt(BoxIndex(box)); }
  // The layout makes each box at its table index.
  vb::CheckBox& AddBox(OptionBox box) { return ChkOpt.Add(BoxIndex(box)); }
  // "When Saving" and "When Opening Week" are offered only while "Position Players By" is checked.
  void EnablePositionTimes(bool on);
  vb::Frame FraPosition{*this, "FraPosition"};  // the box around "&Position Players By"
  vb::ControlArray<vb::Label> LblOpt{*this, "LblOpt"};
  vb::Label LblOptNum{*this, "LblOptNum"};
  vb::Image ImgFolders{*this, "ImgFolders"};
  vb::ControlArray<vb::OptionButton> OptFolders{*this, "OptFolders"};
  vb::TextBox TxtOpt{*this, "TxtOpt"};
  vb::ControlArray<vb::CommandButton> CmdOpt{*this, "CmdOpt"};
  vb::ControlArray<vb::Label> LblTip{*this, "LblTip"};  // the texts of the tip frames, indexed as their frames

private:
  void WireHandlers();

  void Form_Load();
  void Form_QueryUnload(int& Cancel, int UnloadMode);
  void Form_KeyDown(int& KeyCode, int Shift);
  void Form_MouseMove(int Button, int Shift, float X, float Y);
  void TabStrip1_Change();
  void ChkOpt_Click(int Index);
  void ChkOpt_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void ChkOpt_KeyUp(int Index, int& KeyCode, int Shift);
  void ChkOpt_Change(int Index);
  void OptTie_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void OptTie_KeyUp(int Index, int& KeyCode, int Shift);
  void OptTie_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void OptFolders_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void OptFolders_KeyUp(int Index, int& KeyCode, int Shift);
  void FrmOpt_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void CmdOpt_Click(int Index);
  void CmdOpt_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void LblOpt_Click(int Index);
  void TxtOpt_KeyPress(int& KeyAscii);

  void WriteLevel(int Index);
  void HideTipFrames();
  void HideAllTips();
  void CloseStep();

  FrmVandreth& main_;
  // A mouse release on a check box comes before its value flips; the flip then is the user's change.
  int releasedBox_ = -1;
};

}  // namespace vd
