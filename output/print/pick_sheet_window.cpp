/*
 * Runs the pick sheet window over the main window's grid: it previews one page at a time in
 * PicSheet and prints through PrintPickSheet. OpenPickSheet creates and loads it, then disables
 * the main window and the picks files window, and Form_Unload enables them again. The page state
 * lives in PageCount, PageNo, PagesLeft, FirstCol and LastCol: DrawSheetPage(0) resets it on
 * activation and TurnPage moves it. ChkPic marks the current page as drawn, and PicSheet keeps the
 * image with AutoRedraw. Print either prints at once or, when there is more than one page's worth
 * of players, shows the All Pages / This Page choice.
 */
#include "output/print/pick_sheet_window.h"

#include <memory>
#include <string>

#include "app/window/sound_cue.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "grid/week/week_scoring.h"
#include "output/print/pick_sheet_printing.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/vb_error.h"

namespace vd {

namespace {

constexpr int DesignLeft = 45, DesignTop = 330, DesignWidth = 12000, DesignHeight = 8625;
constexpr int ButtonTop = 90, ButtonWidth = 1095, ButtonHeight = 375, ButtonGap = 75;
constexpr int FittedHeightMargin = 400;
constexpr int SmallestFittedHeight = 7600;
constexpr double ButtonPause = 0.01;
constexpr const char* RefusedScreen = "640 x 480";

}  // namespace

FrmPicGrid::FrmPicGrid(WindowRoles<WeekGridRole, WeekStateRole, WindowRole, WindowHooksRole> main)
    : vb::Form("FrmPicGrid"), main_(main) {
  // Shown over the disabled main window, it goes and comes back with it.
  SetOwner(&main.MainForm());
  PlaceControls();
  LoadEvent = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
  UnloadEvent = [this](int& cancel) { Form_Unload(cancel); };
  CmdPic.On(&vb::CommandButton::Click, [this](int i) { CmdPic_Click(i); });
  PicSheet.Click = [this] { PicSheet_Click(); };
}

void FrmPicGrid::PlaceControls() {
  SetCaption(PickSheetCaption);
  SetBorderStyle(vb::vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetBackColor(0xFFFFFF);
  Move(DesignLeft, DesignTop, DesignWidth, DesignHeight);
  PicSheet.Move(0, 0, DesignWidth, DesignHeight);
  PicSheet.SetBorderStyle(0);
  PicSheet.SetBackColor(0xFFFFFF);
  PicSheet.SetAutoRedraw(true);
  struct Design {
    int Index;
    const char* Caption;
    int Slot;
  };
  // The default button lies behind Print; the choice stands beside it.
  for (const Design& d : {Design{SheetCloseButton, "&Close", 0}, Design{SheetDefaultButton, "&Print", 1},
                          Design{SheetPrintButton, "P&rint", 1}, Design{SheetAllPagesButton, "&All Pages", 2},
                          Design{SheetThisPageButton, "&This Page", 3}, Design{SheetPreviousButton, "&Previous", 5},
                          Design{SheetNextButton, "&Next", 6}}) {
    vb::CommandButton& b = CmdPic.Add(d.Index);
    // Buttons stand in slots 120 + slot × 1170 twips from the left, so slot 1 is at 1290 and slot
    // 6 at 7140. Print and the default button share slot 1.
    b.Move(120 + d.Slot * (ButtonWidth + ButtonGap), ButtonTop, ButtonWidth, ButtonHeight);
    b.SetCaption(d.Caption);
    b.SetStyle(1);
    b.SetBackColor(GridBackColor);
  }
  CmdPic(SheetCloseButton).SetCancel(true);
  CmdPic(SheetDefaultButton).SetDefault(true);
  CmdPic(SheetPreviousButton).SetEnabled(false);
  CmdPic(SheetNextButton).SetEnabled(false);
  // The print choice buttons stay hidden until Print is clicked with more than one page's worth of
  // players.
  CmdPic(SheetAllPagesButton).SetVisible(false);
  CmdPic(SheetThisPageButton).SetVisible(false);
  ChkPic.SetVisible(false);
  LblPrint.SetVisible(false);
  LblPrint.SetAutoSize(true);
}

SheetWeek FrmPicGrid::Week() const { return {main_.FlexGrid, main_.CmbWeek.Text(), main_.ShownSeason()}; }

int FrmPicGrid::PlayerColumns() const { return main_.FlexGrid.Cols() - FirstPlayerColumn; }

void FrmPicGrid::Form_Load() {
  const int wide = static_cast<int>(vb::Screen.Width() / vb::Screen.TwipsPerPixelX());
  const int high = static_cast<int>(vb::Screen.Height() / vb::Screen.TwipsPerPixelY());
  // The screen's pixel size is formatted as "w x h", and the window closes itself only when it
  // equals RefusedScreen.
  if (std::to_string(wide) + " x " + std::to_string(high) == RefusedScreen) {
    vb::MsgBox("Screen resolution must be 800 x 600 or higher.", vb::vbInformation, "Vandreth Player Sheet");
    Unload();
    return;
  }
  // Next starts enabled only when the player columns do not fit on one page.
  if (PlayerColumns() > SheetColumnsPerPage) CmdPic(SheetNextButton).SetEnabled(true);
}

void FrmPicGrid::Form_Activate() { DrawSheetPage(0); }

void FrmPicGrid::DrawSheetPage(int Turning) {
  // A checked ChkPic means the page shown is already drawn, so activating the window again does
  // not redraw it.
  if (ChkPic.Value() == vb::vbChecked) return;
  try {
    if (Turning == 0) {
      PageCount = SheetPageCount(main_.FlexGrid.Cols());
      PagesLeft = PageCount;
      FirstCol = FirstPlayerColumn;
      LastCol = FirstCol + SheetColumnsPerPage - 1;
      PageNo = 1;
    }
    const float bottom = DrawSheetContent(PicSheet, Week(), {FirstCol, PageNo, PageCount, true}, SheetMedium::Screen);
    // The window is fitted to the drawing plus a margin. For example, a bottom of 7500 gives 7900,
    // which is above 7600, so the window and PicSheet take that height when it is below the screen
    // height. Fitting happens only on the first drawing.
    const int fitted = static_cast<int>(bottom) + FittedHeightMargin;
    if (Turning == 0 && fitted > SmallestFittedHeight && fitted < vb::Screen.Height()) {
      SetHeight(fitted);
      PicSheet.SetHeight(fitted);
    }
    ChkPic.SetValue(vb::vbChecked);
  } catch (const vb::VbError& e) {
    DrawingFailed(e.Number, e.Description);
  } catch (const std::exception& e) {
    DrawingFailed(0, e.what());
  }
}

void FrmPicGrid::DrawingFailed(int number, const std::string& description) {
  // The window is hidden before the message and then unloaded, so a failed drawing closes the
  // sheet.
  Hide();
  vb::MsgBox(std::to_string(number) + " " + description + "\n\n\nError Loading Player Sheet.", vb::vbExclamation,
             "Microsoft Windows");
  Unload();
}

void FrmPicGrid::PrintSheet(int ThisPageOnly) {
  PrintPickSheet(Week(), {FirstCol, PageNo, PageCount, true}, ThisPageOnly);
}

void FrmPicGrid::HidePrintChoice() {
  CmdPic(SheetAllPagesButton).SetVisible(false);
  CmdPic(SheetThisPageButton).SetVisible(false);
  CmdPic(SheetPrintButton).SetCaption("&Print");
}

void FrmPicGrid::CmdPic_Click(int Index) {
  // Every button but Print first hides the print choice and pauses briefly.
  if (Index != SheetPrintButton) {
    HidePrintChoice();
    vb::Pause(ButtonPause);
  }
  switch (Index) {
    case SheetCloseButton: Unload(); break;
    case SheetPrintButton: PrintButtonClicked(); break;
    case SheetPreviousButton: TurnPage(-1); break;
    case SheetNextButton: TurnPage(1); break;
    case SheetAllPagesButton: PrintDisabled(0); break;
    case SheetThisPageButton: PrintDisabled(1); break;
    // Any other index, the default button included, does nothing here.
    default: break;
  }
}

void FrmPicGrid::PrintButtonClicked() {
  // With one page's worth of players or fewer, Print prints every page at once. Otherwise it
  // toggles the choice, and the Print button reads Cancel while the choice is shown.
  if (PlayerColumns() <= SheetColumnsPerPage) {
    PrintDisabled(0);
  } else if (CmdPic(SheetAllPagesButton).Visible()) {
    HidePrintChoice();
  } else {
    CmdPic(SheetAllPagesButton).SetVisible(true);
    CmdPic(SheetThisPageButton).SetVisible(true);
    CmdPic(SheetPrintButton).SetCaption("Ca&ncel");
  }
}

void FrmPicGrid::PrintDisabled(int ThisPageOnly) {
  // The window is disabled while printing, so no other button acts until the job ends.
  SetEnabled(false);
  PrintSheet(ThisPageOnly);
  SetEnabled(true);
}

// step -1 turns back, 1 forward; nothing before the first page or past the last.
void FrmPicGrid::TurnPage(int step) {
  if (step < 0 ? PageNo == 1 : PagesLeft == 1) return;
  // Unchecking ChkPic lets DrawSheetPage draw the new page, and Cls clears the kept image first.
  ChkPic.SetValue(vb::vbUnchecked);
  PicSheet.Cls();
  // PagesLeft falls as PageNo rises. With 3 pages, page 2 has 2 left, so Next stays enabled.
  PagesLeft -= step;
  PageNo += step;
  FirstCol += step * SheetColumnsPerPage;
  LastCol += step * SheetColumnsPerPage;
  vb::CommandButton& back = CmdPic(SheetPreviousButton);
  vb::CommandButton& next = CmdPic(SheetNextButton);
  back.SetEnabled(PageNo > 1);
  next.SetEnabled(PagesLeft > 1);
  vb::CommandButton& turned = step < 0 ? back : next;
  vb::CommandButton& other = step < 0 ? next : back;
  // Focus stays on the button just used when it is still enabled, and moves to the other one at
  // the first or last page.
  if (Visible()) (turned.Enabled() ? turned : other).SetFocus();
  DrawSheetPage(1);
  PlaySoundCue(StepScrollSound);
}

void FrmPicGrid::PicSheet_Click() { HidePrintChoice(); }

void FrmPicGrid::Form_Unload(int& /*Cancel*/) {
  // The main window, and the picks files window when it is open, are enabled again, undoing what
  // OpenPickSheet disabled.
  main_.SetEnabled(true);
  if (main_.PicksFilesWindow && main_.PicksFilesWindow->Visible()) main_.PicksFilesWindow->SetEnabled(true);
}

void OpenPickSheet(WindowRoles<WeekGridRole, WeekStateRole, WindowRole, WindowHooksRole> w) {
  const vb::FlexGrid& g = w.FlexGrid;
  // A week without games opens no sheet.
  if (!GridHasGames(g)) return;
  w.PickSheetWindow = std::make_unique<FrmPicGrid>(w);
  auto& sheet = static_cast<FrmPicGrid&>(*w.PickSheetWindow);
  sheet.Load();
  // Form_Load may unload the window itself, so the other windows are disabled only when it is
  // still loaded.
  if (!sheet.Loaded()) return;
  w.SetEnabled(false);
  if (w.PicksFilesWindow && w.PicksFilesWindow->Visible()) w.PicksFilesWindow->SetEnabled(false);
  sheet.Show();
}

}  // namespace vd
