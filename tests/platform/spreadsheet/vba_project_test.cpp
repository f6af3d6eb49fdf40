// The macro project file as readers we did not write see it: the compound file's storages and streams listed by
// olefile, the project text with its closed code windows, and the module sources printed by gsf-vba-dump.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/spreadsheet/vba_project.h"
#include "platform/spreadsheet/workbook.h"
#include "tests/platform/spreadsheet/tool_output.h"
#include "tests/support/temp_folder.h"

namespace vb::sheet {
namespace {

class VbaProjectFile : public ::testing::Test {
protected:
  std::string Write(const MacroProject& project) {
    const std::string path = folder / "vbaProject.bin";
    const std::vector<std::uint8_t> bytes = VbaProjectBytes(project);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  static MacroProject Sample(std::size_t padding) {
    return {"Week3", "ThisWorkbook", "Sheet1",
            "Private Sub Worksheet_SelectionChange(ByVal Target As Excel.Range)\n" + std::string(padding, ' ') +
                "\nOn Error GoTo 1\nExit Sub\n1 ActiveSheet.Protect (\"x\")\nEnd Sub"};
  }
  vb::test::TempFolder folder;
};

// Streams as olefile lists them, one "path size" a line.
const char* const ListStreams =
    "/usr/bin/python3 -c \"import olefile,sys; f=olefile.OleFileIO(sys.argv[1]); "
    "[print('/'.join(e), f.get_size('/'.join(e))) for e in f.listdir()]; "
    "print(f.openstream('PROJECT').read().decode('latin-1'))\" ";

TEST_F(VbaProjectFile, OlefileListsEveryStreamOfTheProject) {
  const test::ToolOutput out = test::RunTool(ListStreams + Write(Sample(6000)));
  ASSERT_EQ(out.Status, 0) << out.Text;
  for (const char* stream : {"PROJECT ", "PROJECTwm ", "VBA/_VBA_PROJECT 7", "VBA/dir ", "VBA/ThisWorkbook ",
                             "VBA/Sheet1 "})
    EXPECT_NE(out.Text.find(stream), std::string::npos) << stream << " in\n" << out.Text;
  EXPECT_NE(out.Text.find("Name=\"Week3\""), std::string::npos);
  EXPECT_NE(out.Text.find("[Workspace]\r\nThisWorkbook=0, 0, 0, 0, C\r\nSheet1=0, 0, 0, 0, C\r\n"), std::string::npos)
      << "both code windows closed";
}

TEST_F(VbaProjectFile, GsfPrintsBothModulesSourcesFromTheWorkbook) {
  // Small sources lie in the mini stream, a large one in sectors of its own: both kinds must read back.
  for (std::size_t padding : {std::size_t{10}, std::size_t{60000}}) {
    const MacroProject project = Sample(padding);
    Workbook book;
    book.ProjectName = project.Name;
    book.SheetCode = project.SheetCode;
    book.ActiveSheet().Cells(1, 1).SetValue("Teams");
    const std::string path = folder / "Week 3.xlsm";
    book.SaveAs(path);
    const test::ToolOutput out = test::RunTool("gsf-vba-dump '" + path + "'");
    ASSERT_EQ(out.Status, 0) << out.Text;
    EXPECT_NE(out.Text.find("<module name=\"Sheet1\">\n<![CDATA[Attribute VB_Name = \"Sheet1\""), std::string::npos)
        << out.Text.substr(0, 2000);
    EXPECT_NE(out.Text.find("Attribute VB_Name = \"ThisWorkbook\""), std::string::npos);
    EXPECT_NE(out.Text.find("Private Sub Worksheet_SelectionChange(ByVal Target As Excel.Range)"), std::string::npos);
    EXPECT_NE(out.Text.find("1 ActiveSheet.Protect (\"x\")"), std::string::npos);
    EXPECT_NE(out.Text.find("End Sub"), std::string::npos);
  }
}

TEST(VbaModuleSource, EndsEveryLineWithCrLf) {
  const std::string source = ModuleSource("Sheet1", false, "a\nb");
  EXPECT_TRUE(source.starts_with("Attribute VB_Name = \"Sheet1\"\r\n"));
  EXPECT_NE(source.find("0{00020820-0000-0000-C000-000000000046}"), std::string::npos);
  EXPECT_TRUE(source.ends_with("True\r\na\r\nb\r\n"));
  EXPECT_NE(ModuleSource("ThisWorkbook", true, "").find("0{00020819-0000-0000-C000-000000000046}"), std::string::npos);
}

}  // namespace
}  // namespace vb::sheet
