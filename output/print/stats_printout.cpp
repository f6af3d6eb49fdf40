#include "output/print/stats_printout.h"

#include <string>
#include <vector>

#include "app/window/display_font.h"
#include "app/window/footer_text.h"
#include "app/window/mailbox_role.h"
#include "output/print/printer_error.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/services.h"
#include "platform/printer/printer.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

constexpr const char* StatsTitle = "VANDRETH STATS";
constexpr double TitlePoints = 28;
constexpr double MeasurePoints = 9;
constexpr float TitleY = 200, TitleShift = 150, BodyX = 200, FooterGap = 500;
constexpr float EmblemLeftX = 1600, EmblemRightX = 9300, EmblemY = 250, EmblemWidth = 700, EmblemHeight = 650;

// The printed lines: an empty one before the leading line feed, then the list up to its footer line.
std::vector<std::string> BodyLines(const vb::ListBox& list) {
  std::vector<std::string> lines{""};
  const std::string footer = StatsListFooterLine();
  for (int i = 0; i < list.ListCount(); ++i) {
    if (vb::SameText(list.List(i), footer)) break;
    lines.push_back(list.List(i));
  }
  return lines;
}

// The title's width as the measuring label takes it: its own face at the title's size.
int TitleWidth(MailboxRole& w) {
  vb::FontSpec f = w.LblPrint.Font();
  f.Size = TitlePoints;
  w.LblPrint.SetFont(f);
  w.LblPrint.SetCaption(StatsTitle);
  return w.LblPrint.Width();
}

void MeasureAtNormalSize(MailboxRole& w) {
  vb::FontSpec f = w.LblPrint.Font();
  f.Size = MeasurePoints;
  w.LblPrint.SetFont(f);
}

void PrintPage(MailboxRole& w, const std::vector<std::string>& body) {
  vb::PrinterObject& printer = vb::Printer();
  printer.SetDocName("Season Stats");
  printer.SetOrientation(vb::vbPRORPortrait);
  printer.SetFont({.Name = DisplayFontFamily, .Size = TitlePoints, .Bold = true, .Underline = true});
  const int titleWidth = TitleWidth(w);
  printer.SetCurrentY(TitleY);
  printer.SetCurrentX(printer.ScaleWidth() / 2 + TitleShift - static_cast<float>(titleWidth) / 2);
  printer.Print(StatsTitle);

  printer.SetFontName("Times New Roman");
  printer.SetFontBold(false);
  printer.SetFontSize(12);
  MeasureAtNormalSize(w);
  // Blanks at a line's end carry no text, and under the underlined font they would print as a bare rule: the
  // separator line of blanks is an empty line on paper.
  for (const std::string& line : body) {
    printer.SetCurrentX(BodyX);
    printer.Print(vb::RTrim(line));
  }

  printer.SetCurrentY(printer.CurrentY() + FooterGap);
  printer.SetFontUnderline(false);
  const std::string footer(FooterText);
  printer.SetCurrentX(printer.ScaleWidth() / 2 - printer.TextWidth(footer) / 2);
  printer.Print(footer);
  printer.PaintPicture(GridEmblem, EmblemLeftX, EmblemY, EmblemWidth, EmblemHeight);
  printer.PaintPicture(GridEmblem, EmblemRightX, EmblemY, EmblemWidth, EmblemHeight);
  printer.EndDoc();
}

void StatsPrintFailed() {
  vb::Screen.SetMousePointer(vb::vbDefault);
  vb::Printer().KillDoc();
  ShowPrinterError();
}

}  // namespace

void PrintStatsList(MailboxRole& w, const vb::ListBox& list) {
  try {
    const std::vector<std::string> body = BodyLines(list);
    vb::Screen.SetMousePointer(vb::vbHourglass);
    PrintPage(w, body);
    vb::Screen.SetMousePointer(vb::vbDefault);
  } catch (const std::exception&) {
    StatsPrintFailed();
  }
}

}  // namespace vd
