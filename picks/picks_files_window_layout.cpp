// The picks files window as designed: its border, where its controls lie, their captions and fonts.

#include <initializer_list>

#include "picks/picks_browser.h"
#include "picks/picks_files_window.h"
#include "platform/forms/constants.h"

namespace vd {

namespace {

constexpr int WindowWidth = 5160;
constexpr int WindowHeight = 4020;
constexpr int ButtonTop = 3420;
constexpr int ButtonHeight = 375;
constexpr int HelpListTop = ButtonTop + ButtonHeight + 150;

}  // namespace

void FrmFile::PlaceControls() {
  SetBorderStyle(vb::vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetKeyPreview(true);
  Move(0, 0, WindowWidth, WindowHeight);
  SetFont({.Name = "MS Sans Serif", .Size = 8.25});
  SetCaption(PicksFilesCaption);

  Frame1.Move(75, 45, 5010, 3255);
  Label1.Add(0).Move(150, 300, 1230, 255);
  Label1(0).SetCaption("Get Picks For:");
  CmbPlayers.Move(1380, 255, 3480, 315);
  CmbPlayers.SetStyle(vb::vbComboDropdownList);
  CmbPlayers.SetSorted(true);
  CmbPlayers.SetFont({.Name = "MS Sans Serif", .Size = 8.25, .Bold = true});
  File1.Move(150, 705, 2355, 2040);
  File1.SetMultiSelect(vb::vbMultiSelectExtended);
  File1.SetOLEDragMode(1);
  File1.SetOLEDropMode(1);
  Dir1.Move(2655, 705, 2205, 1590);
  Drive1.Move(2655, 2385, 2205, 315);
  Label1.Add(1).Move(150, 2850, 2355, 255);
  Label1(1).SetCaption("0 Files ");
  Label1(1).SetVisible(false);
  Label1.Add(2).Move(0, 0, 15, 15);
  Label1(2).SetVisible(false);
  ChkAlias.Move(2655, 2835, 2205, 285);
  ChkAlias.SetCaption("Look for Team &Alias");
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Label1(0), &CmbPlayers, &File1, &Dir1, &Drive1, &Label1(1),
                                                            &Label1(2), &ChkAlias})
    c->SetContainer(&Frame1);

  CmdFile.Add(GetPicksButton).Move(75, ButtonTop, 1215, ButtonHeight);
  CmdFile(GetPicksButton).SetCaption("&Get Picks");
  CmdFile(GetPicksButton).SetDefault(true);
  CmdFile(GetPicksButton).SetEnabled(false);
  CmdFile.Add(CloseButton).Move(1365, ButtonTop, 1215, ButtonHeight);
  CmdFile(CloseButton).SetCaption("&Close");
  CmdFile(CloseButton).SetCancel(true);
  CmdFile.Add(HelpListButton).Move(2655, ButtonTop, 375, ButtonHeight);
  CmdFile(HelpListButton).SetStyle(1);
  CmdFile(HelpListButton).SetPicture("help_mark");
  CmdFile.Add(ExplorerButton).Move(3105, ButtonTop, 1980, ButtonHeight);
  CmdFile(ExplorerButton).SetCaption(ExplorerCaption);

  List1.Move(75, HelpListTop, 5010, 2400);
  List1.SetVisible(false);
  List1.SetFont({.Name = "DejaVu Sans Condensed", .Size = 7.5});
}

}  // namespace vd
