#pragma once
// The pick sheet window FrmPicGrid: the shown week team by team, 13 players a page, previewed page by page and
// printed. It reads the main window's grid and changes nothing; the main window stays disabled while it is open.

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "output/print/pick_sheet_page.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

namespace vd {

inline constexpr const char* PickSheetCaption = "Vandreth Pick Sheet";

// The buttons of CmdPic.
enum PickSheetButton {
  SheetCloseButton = 0,
  SheetPrintButton = 1,
  SheetPreviousButton = 2,
  SheetNextButton = 3,
  SheetDefaultButton = 4,
  SheetAllPagesButton = 5,
  SheetThisPageButton = 6,
};

class FrmPicGrid : public vb::Form {
public:
  explicit FrmPicGrid(WindowRoles<WeekGridRole, WeekStateRole, WindowRole, WindowHooksRole> main);
  ~FrmPicGrid() override { ReleaseView(); }

  // The window's drawing area: the page is drawn here and kept.
  vb::PictureBox PicSheet{*this, "PicSheet"};
  vb::ControlArray<vb::CommandButton> CmdPic{*this, "CmdPic"};
  // Checked while the page shown is drawn.
  vb::CheckBox ChkPic{*this, "ChkPic"};
  vb::Label LblPrint{*this, "LblPrint"};

  // The page state: set at the first drawing, turned by Previous and Next.
  int PageCount = 1;
  int PageNo = 1;
  int PagesLeft = 1;
  int FirstCol = 3;
  int LastCol = 15;

  // Turning 0 starts at page 1 (the window becoming active), 1 draws the page turned to.
  void DrawSheetPage(int Turning);
  // 1 prints the page shown, 0 every page.
  void PrintSheet(int ThisPageOnly);

  void Form_Load();
  void Form_Activate();
  void Form_Unload(int& Cancel);
  void CmdPic_Click(int Index);
  void PicSheet_Click();

private:
  void PlaceControls();
  SheetWeek Week() const;
  int PlayerColumns() const;
  void HidePrintChoice();
  void PrintButtonClicked();
  void PrintDisabled(int ThisPageOnly);
  void TurnPage(int step);
  void DrawingFailed(int number, const std::string& description);
  WindowRoles<WeekGridRole, WeekStateRole, WindowRole, WindowHooksRole> main_;
};

// Player Sheet of the Players menu: the sheet window over the shown week, when the week has games.
void OpenPickSheet(WindowRoles<WeekGridRole, WeekStateRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
