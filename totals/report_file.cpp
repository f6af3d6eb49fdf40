/*
 * ReportLine builds one line by appending text and blanks and padding to the next print zone, with
 * Column reporting where the next character lands. ReportFile gathers finished lines in order: its
 * constructor adds the four title lines, callers add body lines and then AddFooter, and Save
 * writes the whole list to folder_/fileName_ as text.
 */
#include "totals/report_file.h"


#include "app/window/footer_text.h"
#include "app/window/product_title.h"
#include "platform/files/attributes.h"
#include "platform/files/file_ops.h"
#include "platform/files/work_file.h"
#include "platform/text/errors.h"
#include "platform/text/print_zones.h"
#include "platform/text/text_file.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"

namespace vd {
namespace {

// The title texts begin in the third zone, column 29.
constexpr int TitleIndent = 14;

// From column 1, ZoneAdvance pads to column 15, and 14 blanks then put the capitalised text at
// column 29.
ReportLine TitleLine(const std::string& text) {
  ReportLine line;
  line.ZoneAdvance().Blanks(TitleIndent).Text(vb::UCase(text));
  return line;
}

// The separator comes from the locale, so the date is not always slash-separated.
std::string ShortDate(const vb::DateTime& today) {
  const std::string sep = vb::DateSeparator();
  return vb::Format(today, "mm") + sep + vb::Format(today, "dd") + sep + vb::Format(today, "yy");
}

}  // namespace

ReportLine& ReportLine::Text(std::string_view text) {
  text_ += text;
  return *this;
}

ReportLine& ReportLine::Blanks(int count) {
  // A zero or negative count appends nothing.
  text_.append(static_cast<std::size_t>(count > 0 ? count : 0), ' ');
  return *this;
}

ReportLine& ReportLine::ZoneAdvance() {
  text_ = vb::ToNextZone(text_);
  return *this;
}

// Columns count from 1, so "abc" reports 4.
long ReportLine::Column() const { return vb::Len(text_) + 1; }

ReportFile::ReportFile(std::string folder, std::string fileName, const std::string& kindLine,
                       const std::string& season, const vb::DateTime& today)
    : folder_(std::move(folder)), fileName_(std::move(fileName)) {
  // The date follows the product title at the next zone plus 14 blanks.
  ReportLine first = TitleLine(ProductTitle);
  first.ZoneAdvance().Blanks(TitleIndent).Text(ShortDate(today));
  Add(first);
  Add(TitleLine(kindLine));
  Add(TitleLine(season));
  AddEmpty();
}

void ReportFile::AddFooter(int blanks) {
  AddEmpty();
  ReportLine line;
  line.ZoneAdvance().Blanks(blanks).Text(FooterText);
  Add(line);
}

std::string ReportTempPath(const std::string& reportPath) { return vb::WorkNameFor(reportPath); }

void ReportFile::Save() const {
  vb::WriteFileOver(folder_ + "/" + fileName_, vb::LinesAsText(lines_));
}

}  // namespace vd
