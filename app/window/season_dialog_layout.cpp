#include "app/window/season_dialog_layout.h"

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

void PlaceSeasonDialogControls(FrmNew& f) {
  f.Move(0, 0, 6300, 3645);

  UseDialogFont(f);
  vb::Label& title = Place(f.Label1.Add(2), 120, 90, 6050, 240);
  title.SetCaption("VANDRETH SEASONS");
  title.SetAlignment(vb::vbCenter);
  UseDialogFont(title, true);

  GridColours(Place(f.List1, 120, 360, 6050, 2400));
  f.List1.SetSorted(true);

  vb::Label& prompt = Place(f.Label1.Add(1), 120, 2860, 4800, 210);
  prompt.SetAlignment(vb::vbCenter);
  Place(f.Label1.Add(0), 120, 3105, 840, 210).SetCaption("File Name:");
  GridColours(Place(f.TxtFile, 960, 3060, 3855, 315));
  f.TxtFile.SetMaxLength(NameLength);

  vb::CommandButton& ok = Place(f.CmdNew.Add(0), 5040, 2880, 1095, 315);
  ok.SetDefault(true);
  vb::CommandButton& cancel = Place(f.CmdNew.Add(1), 5040, 3285, 1095, 315);
  cancel.SetCaption("&Cancel");
  cancel.SetCancel(true);

  f.LblFile.SetVisible(false);
  for (vb::Control* c : std::initializer_list<vb::Control*>{&f.List1, &f.Label1(1), &f.Label1(0), &f.TxtFile,
                                                            &f.CmdNew(0), &f.CmdNew(1), &f.LblFile})
    UseDialogFont(*c);
}

}  // namespace vd
