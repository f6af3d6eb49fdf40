/*
 * Opens a dialog's help topic by the help document's full path in the program folder.
 */
#include "app/window/help_topics.h"

#include "app/window/window_helpers.h"
#include "platform/files/known_folders.h"
#include "platform/forms/form.h"

namespace vd {

std::string HelpFilePath() { return vb::ProgramFolder() + "/" + HelpFileName; }

void OpenDialogHelp(vb::Form& dialog, long context) {
  DropTopmost(dialog);
  // The dialog is shown without taking activation, so the help window can stay above it.
  dialog.ShowNoActivate();
  vb::ShowHelp(HelpFilePath(), context);
}

}  // namespace vd
