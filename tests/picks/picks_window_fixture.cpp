/*
 * Sets up the picks window tests: SetUp writes four files into the picks folder, each holding
 * "Detroit 5", and Open chooses the Players menu item and returns the loaded window. Every other
 * helper reaches the window through Window, which throws when it is not loaded, so Open must have
 * run first. Lookups by name scan the file list or the chooser row by row.
 */
#include "tests/picks/picks_window_fixture.h"

#include "app/window/menu_design.h"
#include "picks/picks_import.h"
#include "platform/forms/user_input.h"

namespace vd::test {

void PicksWindowTest::SetUp() {
  PicksTest::SetUp();
  for (const char* file : {"Ann.eml", "Bob.txt", "Zed.txt", "notes.doc"}) WritePicksFile(file, "Detroit 5");
}

FrmFile& PicksWindowTest::Open() {
  EXPECT_TRUE(vb::UserChoose(w.MnuAPlayers(PlayerPicksItem)));
  return Window();
}

FrmFile& PicksWindowTest::Window() const {
  FrmFile* window = w.picks().Window();
  if (!window) throw std::logic_error("the picks files window is not loaded");
  return *window;
}

int PicksWindowTest::FileRow(const std::string& name) const {
  const vb::FileListBox& files = Window().File1;
  for (int i = 0; i < files.ListCount(); ++i)
    if (files.List(i) == name) return i;
  // A missing name is reported as a test failure but still gives row 0, so the calling step goes
  // on against the first listed file.
  ADD_FAILURE() << name << " is not listed";
  return 0;
}

void PicksWindowTest::ClickFile(const std::string& name, int shift) {
  ASSERT_TRUE(vb::UserClickRow(Window().File1, FileRow(name), shift)) << name;
}

int PicksWindowTest::Entry(const std::string& text) const {
  const vb::ComboBox& chooser = Window().CmbPlayers;
  for (int i = 0; i < chooser.ListCount(); ++i)
    if (chooser.List(i) == text) return i;
  ADD_FAILURE() << "no entry " << text;
  return 0;
}

int PicksWindowTest::SelectedFiles() const {
  int n = 0;
  for (int i = 0; i < Window().File1.ListCount(); ++i) n += Window().File1.Selected(i) ? 1 : 0;
  return n;
}

}  // namespace vd::test
