/*
 * Builds the VBA text of the selection-change procedure for both workbook styles. Each style's
 * statement list is put together from shared pieces: the own-sheet test, unprotect and protect,
 * the code-window statement and the common ending. LaidOut then spreads the statements apart with
 * runs of line feeds, tabs and blank lines. The statement lists are public on their own so the
 * unpadded text can be read. The Macro functions find where their extra blank lines go by looking
 * statements up by exact text, so a changed statement must be changed in both places.
 */
#include "output/workbook/sheet_macro.h"

#include <set>

#include "app/window/footer_text.h"
#include "output/workbook/sheet_markers.h"

namespace vd {

namespace {

constexpr const char* FirstLine = "Private Sub Worksheet_SelectionChange(ByVal Target As Excel.Range)";

// No escaping is done, so the text must hold no double quote; the markers and the password are
// built to meet this.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string ProtectStatement(const MacroValues& v) { return "ActiveSheet.Protect (" + Quoted(v.Password) + ")"; }
std::string UnprotectStatement(const MacroValues& v) { return "ActiveSheet.Unprotect (" + Quoted(v.Password) + ")"; }
// A cell already red, the colour the macro gives a chosen cell, ends the procedure before the
// sheet is unprotected.
constexpr const char* LeaveWhenRed = "If ActiveCell.Font.Color = 255 Then Exit Sub";

// Leave unless the first cell holds the MakerMarker or the second the ProductMarker.
std::string OwnSheetTest(const std::string& makerCell, const std::string& productCell) {
  // Exit Sub runs only when both cells fail their test, so either marker lets the macro go on;
  // PlayerSheetStatements passes the same cell twice, so that cell may hold either marker.
  return "If Trim(" + makerCell + ".Formula) <> " + Quoted(MakerMarker) + " And Trim(" + productCell +
         ".Formula) <> " + Quoted(ProductMarker) + " Then Exit Sub";
}

std::string HideCodeWindow(const MacroValues& v) {
  const std::string window = "Application.VBE.VBProjects(" + Quoted(v.ProjectName) +
                             ").VBComponents(\"Sheet1\").CodeModule.CodePane.Window";
  // Both assignments go on one VBA line, joined by the statement separator ':'.
  return window + ".WindowState = 0: " + window + ".Visible = False";
}

// The statements every macro ends with: protection back, code window hidden, the error exit.
void AppendEnding(std::vector<std::string>& s, const MacroValues& v) {
  s.push_back(ProtectStatement(v));
  s.push_back(HideCodeWindow(v));
  // This keeps the normal path from falling into label 1, the target of On Error GoTo 1, which
  // protects the sheet again after any runtime error.
  s.push_back("Exit Sub");
  s.push_back("1 " + ProtectStatement(v));
  // The footer text goes into the macro as a VBA comment line.
  s.push_back("' " + std::string(FooterText));
  s.push_back("End Sub");
}

// HeadBlanks spaces on the line after the header, then HeadFeeds empty lines, then SecondBlanks
// spaces on one more line, all before the first statement.
struct Padding {
  int HeadBlanks, HeadFeeds, SecondBlanks;
};

// Statements counted from 0 in the lists above that a line of blanks follows, and that line's length.
using ExtraLines = std::vector<std::pair<int, int>>;

// A run length between lo and hi that changes from statement to statement.
int RunLength(int i, int lo, int hi, int step) { return lo + (i * step) % (hi - lo + 1); }

std::string LaidOut(const std::vector<std::string>& statements, const Padding& pad, const ExtraLines& extras) {
  std::string text = FirstLine;
  text += "\n" + std::string(pad.HeadBlanks, ' ') + "\n" + std::string(pad.HeadFeeds, '\n') +
          std::string(pad.SecondBlanks, ' ') + "\n";
  for (int i = 0; i < static_cast<int>(statements.size()); ++i) {
    // Before statement i come RunLength(i, 20, 95, 37) line feeds, always 20 to 95: i = 0 gives
    // 20, 1 gives 57, 2 gives 94, 3 gives 20 + 111 % 76 = 55.
    text += std::string(RunLength(i, 20, 95, 37), '\n');
    // Then 90 to 190 tabs on the statement's own line: i = 0 gives 90, 1 gives 143, 2 gives 90 +
    // 106 % 101 = 95.
    text += std::string(RunLength(i, 90, 190, 53), '\t');
    text += statements[i];
    // An index listed twice gets two blank lines, and an index of -1 from IndexOf matches no
    // statement, so it adds nothing.
    for (const auto& [after, blanks] : extras)
      if (after == i) text += "\n" + std::string(blanks, ' ');
  }
  return text + "\n";
}

// Returns the first statement equal to the text, or -1.
int IndexOf(const std::vector<std::string>& statements, const std::string& statement) {
  for (int i = 0; i < static_cast<int>(statements.size()); ++i)
    if (statements[i] == statement) return i;
  return -1;
}

}  // namespace

// The grid-style sheet's picks sit in columns 1 and 2 of rows 4 to 20, and the chosen text is
// copied in red to column 3. Each player column from 4 to L turns red where its first 14
// characters match column 3. Its red cells with a one- or two-digit tail are summed as points and
// counted as teams. Row 22 holds last week's teams in its first five characters and points in its
// last five; row 3 gets those plus this week, row 2 this week alone.
std::vector<std::string> GridStyleStatements(const MacroValues& v, int L) {
  const std::string last = std::to_string(L);
  const std::string cell = "Cells(j, a).Formula";
  const std::string points = "Trim(Right(" + cell + ", 2))";
  std::vector<std::string> s = {
      "On Error GoTo 1",
      "Dim j As Integer, s As Integer, a As Integer",
      "Dim n As Integer, p As Integer, b As Integer",
      "s = 0",
      "p = 0",
      "n = ActiveCell.Column",
      "If n <> 1 And n <> 2 Then Exit Sub",
      "If ActiveCell.Row <= 3 Then Exit Sub",
      "If ActiveCell.Row > 20 Then Exit Sub",
      "If Trim(ActiveCell.Formula) = \"\" Then Exit Sub",
      OwnSheetTest("Range(\"A2\")", "Range(\"A3\")"),
      LeaveWhenRed,
      UnprotectStatement(v),
      "ActiveCell.Font.Color = 255",
      "If n = 1 Then Cells(ActiveCell.Row, 2).Font.Color = 0 Else Cells(ActiveCell.Row, 1).Font.Color = 0",
      "Cells(ActiveCell.Row, 3).Value = ActiveCell.Formula",
      "Cells(ActiveCell.Row, 3).Font.Color = 255",
      "a = " + last + ": b = ActiveCell.Row: j = 4",
      "For a = 4 To " + last,
      "If Trim(Cells(b, a).Formula) <> \"\" Then",
      "If Trim(Left(Cells(b, a).Formula, 14)) = Trim(Left(Cells(b, 3).Formula, 14)) Then Cells(b, a).Font.Color = 255 "
      "Else Cells(b, a).Font.Color = 0",
      "For j = 4 To 20",
      "If Trim(" + cell + ") <> \"\" Then",
      "If (" + points + " Like \"#\" Or " + points + " Like \"##\") And Cells(j, a).Font.Color = 255 Then s = s + "
      "CInt(" + points + "): p = p + 1",
      "End If",
      "Next j",
      "Cells(3, a).Value = (CInt(Trim(Left(Cells(22, a).Formula, 5))) + p) & \" --- YTD --- \" & "
      "(CInt(Trim(Right(Cells(22, a).Formula, 5))) + s)",
      "Cells(2, a).Value = \"Tms: \" & p & \"      Pts: \" & s",
      "j = 4: s = 0: p = 0",
      "End If",
      "Next a",
  };
  AppendEnding(s, v);
  return s;
}

// Each game takes two rows between 4 and r = lastGameRow, and row r + 1 holds last week's totals.
// The chosen row gets "<>" in column 2 and a red font across columns 1 to W, and its pair row is
// cleared. Columns whose row 3 holds ProductMarker copy the "<>"; every other named column, except
// those holding MakerMarker, recounts its red numeric cells.
std::vector<std::string> PlayerSheetStatements(const MacroValues& v, int W, int lastGameRow) {
  const std::string head = "Trim(Cells(3, c).Formula)";
  std::vector<std::string> s = {
      "On Error GoTo 1",
      "Dim j As Single, c As Integer, r As Integer, s As Integer, p As Integer",
      // The game's other row, kept apart from j, which the recount below runs through the rows.
      "Dim o As Integer",
      "c = " + std::to_string(W) + ": r = " + std::to_string(lastGameRow) + ": s = 0: p = 0",
      "j = ActiveCell.Column",
      "If ActiveCell.Row <= 3 Or ActiveCell.Row > r Then Exit Sub",
      "If Trim(Cells(ActiveCell.Row, 1).Formula) = \"\" Or Trim(Cells(ActiveCell.Row, 1).Formula) = \"Tie Breaker\" "
      "Then Exit Sub",
      "If Trim(Cells(1, j).Formula) = \"\" Then Exit Sub",
      OwnSheetTest("Cells(3, j)", "Cells(3, j)"),
      LeaveWhenRed,
      UnprotectStatement(v),
      "j = ActiveCell.Row",
      "Cells(j, 2).Value = \"<>\"",
      "Range(Cells(j, 1), Cells(j, c)).Font.Color = 255",
      "If j Mod 2 = 0 Then o = j + 1 Else o = j - 1",
      "Cells(o, 2).Value = \"\"",
      "Range(Cells(o, 1), Cells(o, c)).Font.Color = 0",
      "For c = 3 To c",
      "If Trim(Cells(1, c).Formula) <> \"\" And " + head + " <> " + Quoted(MakerMarker) + " Then",
      "If " + head + " = " + Quoted(ProductMarker) + " Then",
      "Cells(ActiveCell.Row, c).Value = \"<>\": Cells(o, c).Value = \"\"",
      "Else",
      "For j = 4 To r",
      "If IsNumeric(Trim(Cells(j, c).Formula)) And Cells(j, c).Font.Color = 255 Then s = s + "
      "CInt(Trim(Cells(j, c).Formula)): p = p + 1",
      "Next j",
      "Cells(3, c).Value = (CInt(Trim(Left(Cells(r + 1, c).Formula, 5))) + p) & \" -- YTD -- \" & "
      "(CInt(Trim(Right(Cells(r + 1, c).Formula, 5))) + s): Cells(2, c).Value = \"Tms: \" & p & \"  Pts: \" & s",
      "s = 0: p = 0",
      "End If",
      "End If",
      "Next c",
  };
  AppendEnding(s, v);
  return s;
}

std::string GridStyleMacro(const MacroValues& v, int L) {
  const std::vector<std::string> s = GridStyleStatements(v, L);
  // Blank lines of 1500 and 3000 spaces follow the loop set-up and Next a; the lookup texts must
  // equal the statements exactly, L included.
  return LaidOut(s, {2000, 420, 4000},
                 {{IndexOf(s, "a = " + std::to_string(L) + ": b = ActiveCell.Row: j = 4"), 1500},
                  {IndexOf(s, "Next a"), 3000}});
}

std::string PlayerSheetMacro(const MacroValues& v, int W, int lastGameRow) {
  const std::vector<std::string> s = PlayerSheetStatements(v, W, lastGameRow);
  // One blank line of 1000 spaces follows each of the unprotect, the "<>" copy and Next c.
  return LaidOut(s, {5000, 500, 5000},
                 {{IndexOf(s, UnprotectStatement(v)), 1000},
                  {IndexOf(s, "Cells(ActiveCell.Row, c).Value = \"<>\": Cells(o, c).Value = \"\""), 1000},
                  {IndexOf(s, "Next c"), 1000}});
}

}  // namespace vd
