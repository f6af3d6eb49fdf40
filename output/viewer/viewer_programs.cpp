/*
 * Keeps the Viewer menu's program items matched to which sibling programs are installed, starts
 * those programs, and copies each new viewer file beside them. A program that cannot be found or
 * started has its item hidden, and the separator goes once neither program item is visible.
 */
#include "output/viewer/viewer_programs.h"

#include "app/window/menus_role.h"
#include "app/window/product_title.h"
#include "app/settings/sibling_programs.h"
#include "platform/files/files.h"
#include "platform/files/path_parts.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/forms/services.h"
#include "platform/shell/child_processes.h"

namespace vd {

namespace {

// Hides the separator only when both program items are hidden, so it stays while one program is
// still offered.
void HideViewerItem(MenusRole& w, int Index) {
  w.MnuViewer(Index).SetVisible(false);
  if (!w.MnuViewer(ViewerProgramItem).Visible() && !w.MnuViewer(PlayerSheetProgramItem).Visible())
    w.MnuViewer(ViewerSeparatorItem).SetVisible(false);
}

}  // namespace

void ShowViewerItems(MenusRole& w) {
  const bool viewer = ViewerProgramThere();
  const bool sheet = PlayerSheetProgramThere();
  w.MnuViewer(ViewerProgramItem).SetVisible(viewer);
  w.MnuViewer(PlayerSheetProgramItem).SetVisible(sheet);
  w.MnuViewer(ViewerSeparatorItem).SetVisible(viewer || sheet);
}

void StartViewerProgram(MenusRole& w, int Index) {
  const bool viewer = Index == ViewerProgramItem;
  const std::string program = viewer ? ViewerProgramToStart() : PlayerSheetProgramToStart();
  if (program.empty()) {
    vb::MsgBox("File not found - " + (viewer ? ViewerProgram() : PlayerSheetProgram()), vb::vbExclamation,
               ProductTitle);
    HideViewerItem(w, Index);
    return;
  }
  try {
    vb::StartProgram({program});
  } catch (const vb::VbError&) {
    // A failed launch hides the item without any message.
    HideViewerItem(w, Index);
  }
}

void CopyViewerFileForPrograms(const std::string& file) {
  // Only the file's name is kept, so each program's folder gets the copy under the same name.
  const std::string name = vb::files::SplitPath(vb::files::CleanPath(file)).name;
  for (const std::string& program : {ViewerProgram(), PlayerSheetProgram()}) {
    if (!vb::FileExists(program)) continue;
    try {
      vb::FileCopy(file, vb::files::SplitPath(vb::files::CleanPath(program)).folder + "/" + name);
    } catch (const vb::VbError&) {
      // the program keeps the copy it had
    }
  }
}

}  // namespace vd
