// Where the picks files window's controls lie, their captions and fonts.

#include "picks/picks_browser.h"
#include "picks/picks_files_window.h"
#include "platform/forms/constants.h"

namespace vd {

namespace {

constexpr int WindowWidth = 5160;
constexpr int WindowHeight = 4020;
constexpr int ButtonTop = 3420;
constexpr int ButtonHeight = 375;

template <class T>
T& Place(T& c, int left, int top, int width, int height, vb::Control* container = nullptr) {
  c.Move(left, top, width, height);
  if (container) c.SetContainer(container);
  return c;
}

vb::FontSpec FaceOf(const char* face, double size, bool bold = false) {
  vb::FontSpec f;
  f.Name = face;
  f.Size = size;
  f.Bold = bold;
  return f;
}

}  // namespace

void FrmFile::PlaceControls() {
  Move(0, 0, WindowWidth, WindowHeight);
  SetFont(FaceOf("MS Sans Serif", 8.25));
  SetCaption(PicksFilesCaption);

  Place(Frame1, 75, 45, 5010, 3255);
  Place(Label1.Add(0), 150, 300, 1230, 255, &Frame1).SetCaption("Get Picks For:");
  Place(CmbPlayers, 1380, 255, 3480, 315, &Frame1);
  CmbPlayers.SetStyle(vb::vbComboDropdownList);
  CmbPlayers.SetSorted(true);
  CmbPlayers.SetFont(FaceOf("MS Sans Serif", 8.25, true));
  Place(File1, 150, 705, 2355, 2040, &Frame1);
  File1.SetMultiSelect(vb::vbMultiSelectExtended);
  Place(Dir1, 2655, 705, 2205, 1590, &Frame1);
  Place(Drive1, 2655, 2385, 2205, 315, &Frame1);
  vb::Label& counter = Place(Label1.Add(1), 150, 2850, 2355, 255, &Frame1);
  counter.SetCaption("0 Files ");
  counter.SetVisible(false);
  Place(Label1.Add(2), 0, 0, 15, 15, &Frame1).SetVisible(false);
  Place(ChkAlias, 2655, 2835, 2205, 285, &Frame1).SetCaption("Look for Team &Alias");

  vb::CommandButton& get = Place(CmdFile.Add(GetPicksButton), 75, ButtonTop, 1215, ButtonHeight);
  get.SetCaption("&Get Picks");
  get.SetDefault(true);
  get.SetEnabled(false);
  vb::CommandButton& close = Place(CmdFile.Add(CloseButton), 1365, ButtonTop, 1215, ButtonHeight);
  close.SetCaption("&Close");
  close.SetCancel(true);
  vb::CommandButton& help = Place(CmdFile.Add(HelpListButton), 2655, ButtonTop, 375, ButtonHeight);
  help.SetStyle(1);
  help.SetPicture("help_mark");
  Place(CmdFile.Add(ExplorerButton), 3105, ButtonTop, 1980, ButtonHeight).SetCaption(ExplorerCaption);

  Place(List1, 75, ButtonTop + ButtonHeight + 150, 5010, 2400).SetVisible(false);
  List1.SetFont(FaceOf("DejaVu Sans Condensed", 7.5));
}

}  // namespace vd
