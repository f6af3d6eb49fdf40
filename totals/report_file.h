#pragma once
// The ReportFile every ".wri" report shares: plain text in print zones of 14 columns, the four title lines, a body
// of lines, the footer, and the file written whole or not at all.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/date_time.h"

namespace vd {

// One line of a report, its columns counted in characters from 1.
class ReportLine {
public:
  ReportLine& Text(std::string_view text);
  ReportLine& Blanks(int count);
  // PrintZone: blanks up to the next zone's start, 14 x ((c - 1) div 14) + 15; always at least one.
  ReportLine& ZoneAdvance();
  // The column the next character takes.
  long Column() const;
  const std::string& Str() const { return text_; }

private:
  std::string text_;
};

class ReportFile {
public:
  // The report `fileName` in `folder`, begun with its title lines: the product and the date "mm/dd/yy" (in the
  // locale's separator), the kind line and the season, both in capitals, and an empty line.
  ReportFile(std::string folder, std::string fileName, const std::string& kindLine, const std::string& season,
             const vb::DateTime& today);

  void Add(const ReportLine& line) { lines_.push_back(line.Str()); }
  void AddEmpty() { lines_.emplace_back(); }
  // An empty line, then the FooterText after the first zone and `blanks` blanks.
  void AddFooter(int blanks);
  // Writes the lines with CR LF beside the old report and puts them in its place; raises on a failure, leaving
  // the old report (or none) as it was.
  void Save() const;
  const std::vector<std::string>& Lines() const { return lines_; }

private:
  std::string folder_;
  std::string fileName_;
  std::vector<std::string> lines_;
};

// Where a report is written before it replaces the old one: its work name.
std::string ReportTempPath(const std::string& reportPath);

}  // namespace vd
