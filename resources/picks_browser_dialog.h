#pragma once
// The PicksBrowser's open-file dialog: the picks files' types on the folder it starts in, under the title by which
// the program closes it, with the program's icon, and its labels and side panel as wide as their texts at any DPI.

#include <QIcon>
#include <QString>

class QFileDialog;

namespace picks_browser {

inline constexpr const char* Title = "PicksBrowser";

// Every program_icon_<size>.png of $VANDRETH_RESOURCE_DIR, else of "resources" beside the program, else beside
// it; null without.
QIcon ProgramIcon();

// The dialog, made on `folder`, set up for the picks files.
void SetUp(QFileDialog& dialog);

}  // namespace picks_browser
