#pragma once
// The season dialog FrmNew: the organiser picks or types the season that New Season, Open Season or Save As works
// on; OK hands the name to the main window through ChkPopUp, whose handler runs the command.

#include <string>

#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"

namespace vd {

class FrmVandreth;

// The File items that open the dialog, and the dialog's captions that name their command.
enum SeasonCommandIndex { NewSeasonCommand = 0, OpenSeasonCommand = 1, SaveSeasonAsCommand = 2 };
inline constexpr const char* NewSeasonCaption = " New Season";
inline constexpr const char* OpenSeasonCaption = " Open Season";
inline constexpr const char* SaveSeasonAsCaption = " Save Season As";

// ChkPopUp's value while a season command is asked for.
inline constexpr int SeasonCommandRequest = 2;

class FrmNew : public vb::Form {
public:
  explicit FrmNew(FrmVandreth& main);
  ~FrmNew() override { ReleaseView(); }

  // The File items New Season, Open Season and Save As: unless the setting Last names no file of the program
  // folder, the dialog opens over the disabled main window with the season list and the shown season chosen.
  void OpenFor(int Index);

  // The chosen name: LblFile trimmed.
  std::string ChosenName() const;

  vb::ControlArray<vb::Label> Label1{*this, "Label1"};
  vb::ListBox List1{*this, "List1"};
  vb::TextBox TxtFile{*this, "TxtFile"};
  vb::ControlArray<vb::CommandButton> CmdNew{*this, "CmdNew"};
  vb::Label LblFile{*this, "LblFile"};

private:
  void WireHandlers();
  void FillSeasonList();

  void Form_KeyDown(int& KeyCode, int Shift);
  void Form_Unload(int& Cancel);
  void TxtFile_KeyPress(int& KeyAscii);
  void TxtFile_KeyDown(int& KeyCode, int Shift);
  void TxtFile_Change();
  void TxtFile_GotFocus();
  void List1_Click();
  void List1_DblClick();
  void CmdNew_Click(int Index);

  void RefuseName();

  FrmVandreth& main_;
};

}  // namespace vd
