#pragma once
// A program start driven as the program starts: the splash window loading a main window, with temporary folders,
// a scripted host whose screen size a test chooses, and season files made in the temporary program folder.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/window/main_window.h"
#include "app/splash_window.h"
#include "platform/vb_error.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_folders.h"

namespace vd::test {

class ScreenHost : public vb::test::ScriptedHost {
public:
  int WidthPixels = 1024;
  int HeightPixels = 768;
  int ScreenWidth() override { return static_cast<int>(WidthPixels * TwipsPerPixelX()); }
  int ScreenHeight() override { return static_cast<int>(HeightPixels * TwipsPerPixelY()); }
  // When set, measuring a text that begins with `FailingText` raises it: a failure inside the window's set-up.
  std::optional<vb::VbError> MeasureFailure;
  std::string FailingText;
  int TextWidth(const std::string& text, const vb::FontSpec& font) override {
    if (MeasureFailure && !FailingText.empty() && text.starts_with(FailingText)) throw *MeasureFailure;
    return ScriptedHost::TextWidth(text, font);
  }
};

class StartUpTest : public ::testing::Test {
protected:
  StartUpTest();
  ~StartUpTest() override;
  void TearDown() override { host.Verify(); }

  // Loads the splash window, which runs the checks and the whole start-up.
  void Start() { splash.Load(); }

  // A season file in the program folder with its weeks, players (Player 1 ...) and password; returns its path.
  static std::string MakeSeasonFile(const std::string& fileName, int weeks = 1, int players = 0,
                                    const std::string& password = "");
  // A file that opens with the season password but whose Week1 lacks the Winner field.
  static std::string MakeMisshapenSeasonFile(const std::string& fileName);
  // The backup copy as leaving the season makes it: compacted and marked as that season's.
  static void BackUp(const std::string& seasonName);
  static std::string Bytes(const std::string& path);
  std::string ProgramPath(const std::string& name) const { return (folders.Program() / name).string(); }

  vb::test::TempFolders folders;
  ScreenHost host;
  FrmVandreth w;
  FrmStart splash{w};
};

}  // namespace vd::test
