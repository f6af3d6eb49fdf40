// Where the season dialog's controls lie, their captions and colours.

#include "app/window/season_dialog.h"
#include "grid/week/week_grid_layout.h"
#include "platform/forms/constants.h"

namespace vd {

namespace {

constexpr int NameLength = 35;  // characters the name box takes

template <class T>
T& Place(T& c, int left, int top, int width, int height) {
  c.Move(left, top, width, height);
  return c;
}

// The list and the name box show in the grid's colours.
void GridColours(vb::Control& c) {
  c.SetBackColor(GridBackColor);
  c.SetForeColor(0x000000);
}

// A narrow face, so that "File Name:" fits before the name box as the classic dialog font did.
template <class T>
void UseDialogFont(T& windowOrControl, bool bold = false) {
  auto font = windowOrControl.Font();
  font.Name = "DejaVu Sans Condensed";
  font.Size = 8;
  font.Bold = bold;
  windowOrControl.SetFont(font);
}

}  // namespace

void FrmNew::PlaceControls() {
  Move(0, 0, 6300, 3645);

  UseDialogFont(*this);
  vb::Label& title = Place(Label1.Add(2), 120, 90, 6050, 240);
  title.SetCaption("VANDRETH SEASONS");
  title.SetAlignment(vb::vbCenter);
  UseDialogFont(title, true);

  GridColours(Place(List1, 120, 360, 6050, 2400));
  List1.SetSorted(true);

  vb::Label& prompt = Place(Label1.Add(1), 120, 2860, 4800, 210);
  prompt.SetAlignment(vb::vbCenter);
  Place(Label1.Add(0), 120, 3105, 840, 210).SetCaption("File Name:");
  GridColours(Place(TxtFile, 960, 3060, 3855, 315));
  TxtFile.SetMaxLength(NameLength);

  vb::CommandButton& ok = Place(CmdNew.Add(0), 5040, 2880, 1095, 315);
  ok.SetDefault(true);
  vb::CommandButton& cancel = Place(CmdNew.Add(1), 5040, 3285, 1095, 315);
  cancel.SetCaption("&Cancel");
  cancel.SetCancel(true);

  LblFile.SetVisible(false);
  for (vb::Control* c : std::initializer_list<vb::Control*>{&List1, &Label1(1), &Label1(0), &TxtFile, &CmdNew(0),
                                                            &CmdNew(1), &LblFile})
    UseDialogFont(*c);
}

}  // namespace vd
