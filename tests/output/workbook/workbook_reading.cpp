/*
 * Reads workbooks back by running Python scripts and LibreOffice through a pipe. Their output is
 * tab-separated lines, each starting with a tag, which are parsed into a ReadSheet or a list of
 * MacroStep records. Fields splits a line on tabs before Unescape restores escaped tabs and
 * newlines, so a value may hold either. Run checks no exit status, so a failing script shows up as
 * missing tags or cells, and a failed conversion as the file that was never made. ConvertWorkbook
 * and RunMacro each give LibreOffice a profile folder under the work folder.
 */
#include "tests/output/workbook/workbook_reading.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace vd::test {

namespace {

// Unlike the conversion test's Output, stderr is thrown away and a failed popen throws. Callers
// see only what the script printed to stdout.
std::string Run(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

// A backslash before t or n becomes a tab or newline, and before anything else it just keeps that
// character, so a doubled backslash gives one. A lone backslash at the end stays.
std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out.push_back(s[i]);
      continue;
    }
    const char c = s[++i];
    out.push_back(c == 't' ? '\t' : c == 'n' ? '\n' : c);
  }
  return out;
}

// Splits before unescaping, so only literal tabs end a field. "CELL\tA1\tx" gives three fields,
// and an empty line gives one empty field, so f[0] always exists.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
    fields.push_back(Unescape(line.substr(from, tab - from)));
  fields.push_back(Unescape(line.substr(from)));
  return fields;
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

}  // namespace

std::string ReadSheet::Value(const std::string& ref) const {
  auto it = Cells.find(ref);
  return it == Cells.end() ? "" : it->second.Value;
}

const ReadCell& ReadSheet::Cell(const std::string& ref) const {
  // Refs the file does not hold get this empty cell, which lives as long as the program, so the
  // returned reference stays valid.
  static const ReadCell none;
  auto it = Cells.find(ref);
  return it == Cells.end() ? none : it->second;
}

// Counts in base 26 with no zero digit: 1 is A, 26 is Z, and 27 gives (27-1)%26 = 0, "A", then col
// = 26/26 = 1, another "A", so "AA". Zero or less gives "".
std::string ColumnLetters(int col) {
  std::string letters;
  for (; col > 0; col = (col - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (col - 1) % 26));
  return letters;
}

std::string Ref(int row, int col) { return ColumnLetters(col) + std::to_string(row); }

ReadSheet ReadWorkbook(const std::string& path) {
  ReadSheet sheet;
  std::istringstream lines(Run("/usr/bin/python3 " + Quote(VANDRETH_READ_WORKBOOK) + " " + Quote(path)));
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> f = Fields(line);
    // Unknown tags are skipped, and at() throws if a known tag comes with too few fields.
    if (f[0] == "TITLE") sheet.Title = f.at(1);
    else if (f[0] == "CODENAME") sheet.CodeName = f.at(1);
    else if (f[0] == "HEADINGS") sheet.Headings = f.at(1) == "1";
    else if (f[0] == "PROTECTED") {
      sheet.Protected = f.at(1) == "1";
      sheet.PasswordHash = f.at(2);
    } else if (f[0] == "HIDDEN") sheet.HiddenRows.insert(std::stoi(f.at(1)));
    else if (f[0] == "WIDTH") sheet.Widths[f.at(1)] = std::stod(f.at(2));
    else if (f[0] == "CELL" && f.size() == 12)
      sheet.Cells[f[1]] = {f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11]};
  }
  return sheet;
}

std::string ConvertWorkbook(const std::string& path, const std::string& workFolder, const std::string& format) {
  // The user installation folder is given as a file URL, so LibreOffice keeps its profile under
  // the work folder.
  const std::filesystem::path out = std::filesystem::path(workFolder) / "converted";
  const std::string profile = "file://" + (std::filesystem::path(workFolder) / "office-profile").string();
  Run("soffice -env:UserInstallation=" + profile + " --headless --norestore --convert-to " + format + " --outdir " +
      Quote(out.string()) + " " + Quote(path));
  // A format such as "pdf:writer_pdf_Export" keeps only the part before the colon as the
  // extension, so "/x/Week 1.xlsm" becomes converted/Week 1.pdf.
  const std::string converted = (out / std::filesystem::path(path).stem()).string() + "." +
                                format.substr(0, format.find(':'));
  // Run ignores soffice's exit status, so the missing output file is the only sign of failure.
  if (!std::filesystem::exists(converted)) throw std::runtime_error("soffice made no " + converted);
  return converted;
}

ReadSheet ConvertAndReadWorkbook(const std::string& path, const std::string& workFolder) {
  return ReadWorkbook(ConvertWorkbook(path, workFolder, "xlsx"));
}

std::vector<MacroStep> RunMacro(const std::string& path, const std::string& workFolder, const std::string& selections,
                                const std::string& shown, const std::string& password) {
  // Each byte of the password becomes two lowercase hex digits for SHEET_PASSWORD, for example
  // "ab" gives "6162".
  std::string hex;
  for (unsigned char c : password) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", c);
    hex += two;
  }
  const std::string profile = (std::filesystem::path(workFolder) / "macro-profile").string();
  std::istringstream lines(Run("SHEET_PASSWORD=" + hex + " /usr/bin/python3 " + Quote(VANDRETH_RUN_MACRO) + " " +
                               Quote(path) + " " + Quote(profile) + " " + Quote(selections) + " " + Quote(shown)));
  std::vector<MacroStep> steps;
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> f = Fields(line);
    // Each SELECTED line starts a step; CELL and PROTECTED lines are added to the latest one, and
    // any that come before the first selection are dropped. A CELL line needs exactly four fields:
    // tag, reference, formula and colour.
    if (f[0] == "SELECTED") steps.push_back({f.at(1), {}, false});
    else if (f[0] == "CELL" && !steps.empty() && f.size() == 4) steps.back().Cells[f[1]] = {f[2], f[3]};
    else if (f[0] == "PROTECTED" && !steps.empty()) steps.back().Protected = f.at(1) == "1";
  }
  return steps;
}

}  // namespace vd::test
