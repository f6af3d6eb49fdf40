// The workbook in LibreOffice's other forms: saved as a spreadsheet of its own, whose Basic library holds the
// sheet's procedure; printed to a PDF whose text shows the sheet; and that page as a picture to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app/window/footer_text.h"
#include "grid/week/week_grid.h"
#include "platform/forms/constants.h"
#include "tests/output/workbook/workbook_fixture.h"

namespace vd::test {
namespace {

// Runs the command with stderr merged into stdout and returns everything it printed. The exit
// status is dropped, and if popen fails the result is empty, so the checks on the text fail rather
// than throw.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  char buffer[4096];
  std::size_t n;
  while (pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  if (pipe) ::pclose(pipe);
  return out;
}

// Fourteen games, eight players with stored totals and games 1 and 2 decided, so the converted
// sheet has winners and every player column to show.
class WorkbookConversion : public WorkbookTest {
protected:
  void SetUp() override {
    WorkbookTest::SetUp();
    LayGames(14);
    AddStoredPlayers(8);
    Decide(1, "Bears");
    Decide(2, "Bills");
    w.SetPlayerCountLabel("Week 1  |  Players: 8");
  }
};

TEST_F(WorkbookConversion, LibreOfficeKeepsTheProcedureInTheWeeksBasicLibrary) {
  Create(GridStyleItem, vb::vbYes);
  // Answering Yes to the macro question makes an .xlsm; LibreOffice turns it into an .ods under
  // the work folder's "converted" folder.
  const std::string ods = ConvertWorkbook(Workbook(".xlsm"), work, "ods");
  // Python lists the Basic module stored for Sheet1 in the Week1 library of the .ods zip. A
  // missing entry prints a traceback instead, and its first 400 characters appear in the failure.
  const std::string module = Output("/usr/bin/python3 -c \"import zipfile,sys; "
                                    "print(zipfile.ZipFile(sys.argv[1]).read('Basic/Week1/Sheet1.xml').decode())\" '" +
                                    ods + "'");
  EXPECT_NE(module.find("Private Sub Worksheet_SelectionChange(ByVal Target As Excel.Range)"), std::string::npos)
      << module.substr(0, 400);
  EXPECT_NE(module.find("For a = 4 To 11"), std::string::npos);
}

TEST_F(WorkbookConversion, PrintsAsAPageThatShowsTheSheet) {
  // No to the macro question gives a plain .xlsx to print.
  Create(PlayerSheetStyleItem, vb::vbNo);
  const std::string pdf = ConvertWorkbook(Workbook(".xlsx"), work, "pdf");
  // With -layout and "-", pdftotext writes the page's text to stdout, keeping the columns in
  // place.
  const std::string text = Output("pdftotext -layout '" + pdf + "' -");
  for (const char* shown : {"Teams", "Week 1", "Player 8", "Bears", "Tie Breaker", "<>"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  EXPECT_NE(text.find(std::string(FooterText)), std::string::npos);
  std::filesystem::create_directories(VANDRETH_SCREENSHOT_DIR);
  const std::string png = std::string(VANDRETH_SCREENSHOT_DIR) + "/player_sheet_workbook";
  // With -singlefile, pdftoppm writes only the first page at 80 dpi to the given name plus ".png".
  // Its output is ignored, and the next check looks only at the file.
  Output("pdftoppm -png -r 80 -singlefile '" + pdf + "' '" + png + "'");
  EXPECT_TRUE(std::filesystem::exists(png + ".png"));
}

}  // namespace
}  // namespace vd::test
