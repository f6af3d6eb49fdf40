#pragma once
// The two sibling programs that read the viewer files: their items of Tools > Viewer shown while they are
// installed, started from the menu, and given a copy of each new viewer file.

#include <string>

namespace vd {

struct MenusRole;

enum ViewerMenuItem { ViewerCreateItem = 0, ViewerSeparatorItem = 1, ViewerProgramItem = 2, PlayerSheetProgramItem = 3 };

// At start-up: items 2 and 3 hidden for a program that is not installed, the separator when both are.
void ShowViewerItems(MenusRole& w);
// Items 2 and 3: the program started, or "File not found - " and its item hidden.
void StartViewerProgram(MenusRole& w, int Index);
// A copy into the folder of each program installed at its setting's path; a copy that fails is left out.
void CopyViewerFileForPrograms(const std::string& file);

}  // namespace vd
