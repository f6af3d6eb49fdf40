#pragma once
// The picks test's season with picks files in the picks folder (Ann.eml, Bob.txt, Zed.txt named after nobody, and
// a notes.doc the window does not list), and the picks files window opened from the Players menu.

#include <string>

#include "picks/picks_files_window.h"
#include "tests/picks/picks_fixture.h"

namespace vd::test {

class PicksWindowTest : public PicksTest {
protected:
  void SetUp() override;

  // Players > Player Picks... as the user chooses it.
  FrmFile& Open();
  FrmFile& Window() const;
  int FileRow(const std::string& name) const;
  void ClickFile(const std::string& name, int shift = 0);
  int Entry(const std::string& text) const;
  std::string Chosen() const { return Window().CmbPlayers.Text(); }
  bool GetPicksEnabled() const { return Window().CmdFile(GetPicksButton).Enabled(); }
  int SelectedFiles() const;
};

}  // namespace vd::test
