#pragma once
// The commands of the picks files window's file list: its pop-up menu (Get Picks For, Delete, Open, Refresh List,
// Search for Picks), the double click that opens a file, and the keys Delete and F5. Deleting is permanent.

namespace vd {

class FrmFile;
struct MailboxRole;
struct WindowRole;

// The pop-up's items MnuFile(0) to MnuFile(6) of the window.
enum PicksListMenuItem {
  GetPicksForMenu = 0,
  DeleteMenu = 1,
  FirstSeparator = 2,
  OpenFileItem = 3,
  RefreshListItem = 4,
  SearchPicksItem = 6,
};

// A right button pressed on the list: the pop-up prepared for the selection and shown.
void ShowPicksListMenu(FrmFile& f, int Button);
void PicksListGetClicked(MailboxRole& w, FrmFile& f, int Index);
void PicksListDeleteClicked(WindowRole& w, FrmFile& f, int Index);
void PicksListMenuClicked(MailboxRole& w, FrmFile& f, int Index);
void PicksListDoubleClicked(FrmFile& f);
// The key-up of Delete and F5 anywhere in the window.
void PicksListKeyUp(WindowRole& w, FrmFile& f, int KeyCode);

}  // namespace vd
