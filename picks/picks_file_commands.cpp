/*
 * Carries out the file list's pop-up, double-click and key commands: deleting one file, the
 * selected files or all listed files, opening the current file, refreshing the list and choosing
 * which files Get Picks takes. SelectedFileCount (counted up to two) and the chooser's many-files
 * entry (switched between ManyFilesEntry and SelectedFilesEntry) are the shared state: showing the
 * menu sets them and its captions, and the clicks read them back. Each delete disables both
 * windows and ends in EndDeleting, which enables them again, reports a read-only file and decides
 * on Get Picks and the focus.
 */
#include "picks/picks_file_commands.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/mailbox_words.h"
#include "app/window/picks_chooser.h"
#include "app/window/product_title.h"
#include "app/window/window_helpers.h"
#include "app/window/window_role.h"
#include "picks/picks_file_names.h"
#include "picks/picks_files_window.h"
#include "picks/picks_notices.h"
#include "platform/files/attributes.h"
#include "platform/files/file_ops.h"
#include "platform/forms/check_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/errors.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"

namespace vd {

namespace {

constexpr int QuestionButtons = vb::vbSystemModal + vb::vbYesNo + vb::vbQuestion + vb::vbDefaultButton2;
constexpr int KeyF5 = 116;
constexpr const char* SelectedFilesCaption = "&Selected Player Files";

std::string PathOf(const FrmFile& f, int row) { return PathInFolder(f.File1.Path(), f.File1.List(row)); }

bool ReadOnly(const std::string& path) { return (vb::GetAttr(path) & vb::vbReadOnly) != 0; }

// True once CountSelection has switched the chooser's many-files entry away from ManyFilesEntry.
bool SelectedFilesOffered(const FrmFile& f) { return f.ManyFilesEntryText() != ManyFilesEntry; }

void ShowFileItems(FrmFile& f, bool shown) {
  for (int item : {GetPicksForMenu, DeleteMenu, FirstSeparator, OpenFileItem}) f.MnuFile(item).SetVisible(shown);
}

void BothWindowsEnabled(WindowRole& w, FrmFile& f, bool on) {
  w.SetEnabled(on);
  f.SetEnabled(on);
}

// The second selected file turns the chooser to the selected files.
void CountSelection(FrmFile& f) {
  f.SelectedFileCount = 0;
  // Counting stops at two, so SelectedFileCount is 0, 1 or 2; the callers only ask whether two or
  // more files are selected.
  for (int i = 0; i < f.File1.ListCount() && f.SelectedFileCount < 2; ++i)
    if (f.File1.Selected(i)) ++f.SelectedFileCount;
  // The switch happens once: when the entry has already changed, later counts leave it as it is.
  if (f.SelectedFileCount < 2 || f.ManyFilesEntryText() != ManyFilesEntry) return;
  f.UnderSelectionGuard([&] {
    f.SetManyFilesEntry(SelectedFilesEntry, true);
    f.EnableGetPicks(true);
  });
}

// What every delete ends with, also after a failure.
void EndDeleting(WindowRole& w, FrmFile& f, bool bulk, const std::string& readOnlyFile) {
  if (bulk) f.File1.Refresh();
  vb::Pause(0.1);
  vb::Screen.SetMousePointer(vb::vbDefault);
  if (!readOnlyFile.empty())
    vb::MsgBox("The file '" + vb::UCase(readOnlyFile) + "' is a read-only file.", NoticeButtons, ProductTitle);
  BothWindowsEnabled(w, f, true);
  f.EnableGetPicks(false);
  const bool files = f.File1.ListCount() > 0;
  // Get Picks is enabled again only when files are left, the chooser is at index 1 (where
  // PicksListGetClicked puts the many-files entry) and it is not on selected files. An empty list
  // sends the focus to Close.
  if (files && !SelectedFilesOffered(f) && f.CmbPlayers.ListIndex() == 1) {
    f.EnableGetPicks(true);
    f.CmdFile(GetPicksButton).SetFocus();
  } else if (!files) {
    f.CmdFile(CloseButton).SetFocus();
  }
}

void DeleteOneFile(WindowRole& w, FrmFile& f) {
  // Without a current file nothing is deleted, but EndDeleting still runs.
  const int current = f.File1.ListIndex();
  std::string readOnlyFile;
  if (current >= 0) {
    BothWindowsEnabled(w, f, false);
    const std::string path = PathOf(f, current);
    try {
      // The read-only attribute is cleared first so that Kill can remove the file.
      if (ReadOnly(path)) vb::SetAttr(path, vb::vbArchive);
      vb::Kill(path);
      f.File1.Refresh();
      if (f.File1.ListCount() == 0) {
        f.EnableGetPicks(false);
        f.CmbPlayers.SetListIndex(0);
      } else {
        // The selection stays at the same index or moves to the new last file: deleting index 4 of
        // 5 selects index 3.
        const int next = std::min(current, f.File1.ListCount() - 1);
        f.File1.SetListIndex(next);
        f.File1.SetSelected(next, true);
      }
    } catch (const vb::VbError& e) {
      if (e.Number == vb::ErrPathFileAccess) readOnlyFile = path;
    } catch (const std::exception&) {
      // any other failure leaves the file listed, untold
    }
  }
  EndDeleting(w, f, false, readOnlyFile);
}

// The files of the list, or its selected ones, deleted after the question; read-only files stay and are told once.
void DeleteManyFiles(WindowRole& w, FrmFile& f, bool selectedOnly) {
  if (selectedOnly && f.SelectedFileCount == 0) return EndDeleting(w, f, true, "");
  const char* question =
      selectedOnly ? "Permanently delete all selected files?" : "Permanently delete all visible files in this folder?";
  // Answering No returns before anything was disabled, so EndDeleting is not needed.
  if (vb::MsgBox(question, QuestionButtons, ProductTitle) != vb::vbYes) return;
  f.HideFileCounter();
  vb::Screen.SetMousePointer(vb::vbHourglass);
  BothWindowsEnabled(w, f, false);
  bool metReadOnly = false;
  try {
    // The list is not refreshed while deleting, so its indexes and selection stay as shown until
    // EndDeleting refreshes it.
    for (int i = 0; i < f.File1.ListCount(); ++i) {
      if (selectedOnly && !f.File1.Selected(i)) continue;
      const std::string path = PathOf(f, i);
      // Linux deletes a read-only file of a writable folder; the list keeps it as the platform would.
      if (ReadOnly(path)) {
        metReadOnly = true;
        continue;
      }
      try {
        vb::Kill(path);
      } catch (const vb::VbError&) {
        // a bulk delete passes over a file it cannot delete
      }
    }
    if (metReadOnly) {
      vb::Screen.SetMousePointer(vb::vbDefault);
      vb::MsgBox(selectedOnly ? "Some of the selected files are read-only files.\nMost read-only files can be deleted "
                                "individually."
                              : "Some of the files in this folder are read-only files.\nMost read-only files can be "
                                "deleted individually.",
                 NoticeButtons, ProductTitle);
    }
    f.SelectedFileCount = 0;
    // Get Picks stays enabled only after a selected-files delete that leaves files listed.
    if (!selectedOnly || f.File1.ListCount() == 0) f.EnableGetPicks(false);
    if (selectedOnly && f.ManyFilesEntryText() == SelectedFilesEntry)
      f.UnderSelectionGuard([&] { f.SetManyFilesEntry(ManyFilesEntry, true); });
  } catch (const std::exception&) {
    // the deleting ends as always; the list shows what is left
  }
  EndDeleting(w, f, true, "");
}

void RefreshList(FrmFile& f) {
  f.Dir1.Refresh();
  f.File1.Refresh();
  if (f.ManyFilesEntryText() == SelectedFilesEntry)
    f.UnderSelectionGuard([&] { f.SetManyFilesEntry(ManyFilesEntry, true); });
  f.EnableGetPicks(f.CmbPlayers.Text() == ManyFilesEntry && f.File1.ListCount() > 0);
}

// False when the opening failed.
bool OpenCurrentFile(FrmFile& f) {
  const int current = f.File1.ListIndex();
  // No current file counts as success, so the double click does nothing more.
  if (current < 0) return true;
  // The window stops being topmost so the opened file's window can come up in front of it.
  DropTopmost(f);
  try {
    f.OLE.Open(PathOf(f, current));
    return true;
  } catch (const std::exception&) {
    f.Dir1.Refresh();
    f.File1.Refresh();
    return false;
  }
}

}  // namespace

void ShowPicksListMenu(FrmFile& f, int Button) {
  if (Button != vb::vbRightButton) return;
  vb::FileListBox& list = f.File1;
  // With an empty list, the file items are hidden and the pop-up shows only the rest.
  if (list.ListCount() == 0) {
    ShowFileItems(f, false);
    return f.PopupMenu(f.MnuPopUp);
  }
  ShowFileItems(f, true);
  CountSelection(f);
  const std::string chosen = f.CmbPlayers.Text();
  const bool current = f.CurrentFileSelected();
  // The one-player Get item shows only when the chooser has text, a current file is selected and
  // the chooser is not on selected files. Its caption joins the chooser's text and the file name.
  f.MnuGet(0).SetVisible(!chosen.empty() && list.ListIndex() >= 0 && SelectedFilesOffered(f) == false && current);
  f.MnuGet(0).SetCaption(chosen + " (" + list.FileName() + ")");
  f.MnuGet(1).SetCaption(SelectedFilesOffered(f) ? SelectedFilesCaption : "&Player Named Files");
  f.MnuDel(1).SetCaption(SelectedFilesOffered(f) ? SelectedFilesCaption : "&All Files");
  // With fewer than two files selected and the current one among them, Delete and Open name that
  // one file.
  const bool one = f.SelectedFileCount < 2 && current;
  f.MnuDel(0).SetVisible(one);
  f.MnuFile(OpenFileItem).SetVisible(one);
  if (one) {
    f.MnuDel(0).SetCaption(list.FileName());
    f.MnuFile(OpenFileItem).SetCaption("&Open " + list.FileName());
  }
  if (f.SelectedFileCount == 0 && f.ManyFilesEntryText() == SelectedFilesEntry) ShowFileItems(f, false);
  f.PopupMenu(f.MnuPopUp);
}

void PicksListGetClicked(MailboxRole& w, FrmFile& f, int Index) {
  f.HideFileCounter();
  if (f.File1.ListCount() == 0) return;
  if (Index == 0) {
    const std::string chosen = f.CmbPlayers.Text();
    if (chosen.empty() || f.File1.ListIndex() < 0) return;
    if (chosen == SeparatorEntry) return f.ClearChoice();
    w.ChkPicks.SetValue(OnePlayerFile);
    return;
  }
  // The many-files choice sets the chooser to index 1 unless its text already reads
  // ManyFilesEntry.
  if (f.CmbPlayers.Text() != ManyFilesEntry) f.CmbPlayers.SetListIndex(1);
  w.ChkPicks.SetValue(ManyPlayerFiles);
}

void PicksListDeleteClicked(WindowRole& w, FrmFile& f, int Index) {
  if (Index == 0) return DeleteOneFile(w, f);
  // The caption tells which many-files delete was meant; ShowPicksListMenu sets it, or the Delete
  // key sets it to SelectedFilesCaption.
  DeleteManyFiles(w, f, f.MnuDel(1).Caption() == SelectedFilesCaption);
}

void PicksListMenuClicked(MailboxRole& w, FrmFile& f, int Index) {
  if (Index == OpenFileItem) OpenCurrentFile(f);
  else if (Index == RefreshListItem) RefreshList(f);
  else if (Index == SearchPicksItem) w.SetCommandBox(SearchForPicksCode);
}

void PicksListDoubleClicked(FrmFile& f) {
  f.HideFileCounter();
  if (OpenCurrentFile(f)) return;
  if (f.ManyFilesEntryText() == SelectedFilesEntry)
    f.UnderSelectionGuard([&] { f.SetManyFilesEntry(ManyFilesEntry, true); });
  const bool files = f.File1.ListCount() > 0;
  // After a failed open, Get Picks is on only with the chooser at index 1 and files listed; with
  // no files, the chooser goes back to index 0.
  if (f.CmbPlayers.ListIndex() != 1) return f.EnableGetPicks(false);
  if (files) return f.EnableGetPicks(true);
  f.CmbPlayers.SetListIndex(0);
  f.EnableGetPicks(false);
}

void PicksListKeyUp(WindowRole& w, FrmFile& f, int KeyCode) {
  if (KeyCode == KeyF5) {
    try {
      RefreshList(f);
    } catch (const std::exception&) {
      // the list keeps what it showed
    }
    return;
  }
  if (KeyCode != vb::vbKeyDelete || f.File1.ListIndex() < 0) return;
  // The Delete key deletes the selected files: the caption marks the delete as selected-only, and
  // any selection makes the count 1 so that DeleteManyFiles asks about them.
  f.MnuDel(1).SetCaption(SelectedFilesCaption);
  f.SelectedFileCount = f.File1.SelCount() > 0 ? 1 : 0;
  if (f.SelectedFileCount == 1) DeleteManyFiles(w, f, true);
}

}  // namespace vd
