/*
 * Sets the fixed window's border and font and places every control in twips. The chooser, the file
 * and folder lists, the drive list, the labels and the alias box are then put in Frame1, while the
 * four buttons and the help list stay on the form.
 */
#include "picks/picks_files_window_layout.h"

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
// The help list starts 150 twips below the buttons, the same gap HelpListGap adds to the window's
// height when the list is shown.
constexpr int HelpListTop = ButtonTop + ButtonHeight + 150;

}  // namespace

void PlacePicksFilesWindowControls(FrmFile& f) {
  f.SetBorderStyle(vb::vbFixedSingle);
  f.SetMinButton(false);
  f.SetMaxButton(false);
  f.SetShowInTaskbar(false);
  // KeyPreview lets Form_KeyDown see B, Z, X, Escape and F1 before the focused control does.
  f.SetKeyPreview(true);
  f.Move(0, 0, WindowWidth, WindowHeight);
  f.SetFont({.Name = "MS Sans Serif", .Size = 8.25});
  f.SetCaption(PicksFilesCaption);

  f.Frame1.Move(75, 45, 5010, 3255);
  f.Label1.Add(0).Move(150, 300, 1230, 255);
  f.Label1(0).SetCaption("Get Picks For:");
  f.CmbPlayers.Move(1380, 255, 3480, 315);
  f.CmbPlayers.SetStyle(vb::vbComboDropdownList);
  // A sorted drop-down list, so SetManyFilesEntry's re-added entry is placed by its sort order.
  f.CmbPlayers.SetSorted(true);
  f.CmbPlayers.SetFont({.Name = "MS Sans Serif", .Size = 8.25, .Bold = true});
  f.File1.Move(150, 705, 2355, 2040);
  // Extended multi-select lets Shift and Ctrl clicks select several files, which File1_Click
  // counts.
  f.File1.SetMultiSelect(vb::vbMultiSelectExtended);
  f.File1.SetOLEDragMode(1);
  f.File1.SetOLEDropMode(1);
  f.Dir1.Move(2655, 705, 2205, 1590);
  f.Drive1.Move(2655, 2385, 2205, 315);
  f.Label1.Add(1).Move(150, 2850, 2355, 255);
  f.Label1(1).SetCaption("0 Files ");
  f.Label1(1).SetVisible(false);
  // A hidden 15-twip label whose caption is the SelectionGuard.
  f.Label1.Add(2).Move(0, 0, 15, 15);
  f.Label1(2).SetVisible(false);
  f.ChkAlias.Move(2655, 2835, 2205, 285);
  f.ChkAlias.SetCaption("Look for Team &Alias");
  for (vb::Control* c : std::initializer_list<vb::Control*>{&f.Label1(0), &f.CmbPlayers, &f.File1, &f.Dir1,
                                                            &f.Drive1, &f.Label1(1), &f.Label1(2), &f.ChkAlias})
    c->SetContainer(&f.Frame1);

  f.CmdFile.Add(GetPicksButton).Move(75, ButtonTop, 1215, ButtonHeight);
  f.CmdFile(GetPicksButton).SetCaption("&Get Picks");
  // Enter presses Get Picks and Escape presses Close; Get Picks starts disabled until a choice
  // enables it.
  f.CmdFile(GetPicksButton).SetDefault(true);
  f.CmdFile(GetPicksButton).SetEnabled(false);
  f.CmdFile.Add(CloseButton).Move(1365, ButtonTop, 1215, ButtonHeight);
  f.CmdFile(CloseButton).SetCaption("&Close");
  f.CmdFile(CloseButton).SetCancel(true);
  f.CmdFile.Add(HelpListButton).Move(2655, ButtonTop, 375, ButtonHeight);
  f.CmdFile(HelpListButton).SetStyle(1);
  f.CmdFile(HelpListButton).SetPicture("help_mark");
  f.CmdFile.Add(ExplorerButton).Move(3105, ButtonTop, 1980, ButtonHeight);
  f.CmdFile(ExplorerButton).SetCaption(ExplorerCaption);

  // Hidden until the help button shows it; the window height then grows to take it.
  f.List1.Move(75, HelpListTop, 5010, 2400);
  f.List1.SetVisible(false);
  f.List1.SetFont({.Name = "DejaVu Sans Condensed", .Size = 7.5});
}

}  // namespace vd
