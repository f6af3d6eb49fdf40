/*
 * Reads a PDF back through poppler's command-line tools, each run as a child process by Run within
 * 30 seconds. ReadPdfPages walks the XHTML from pdftotext -bbox line by line: a page line starts a
 * PdfPage, and each word line after it adds a PdfWord with its box and its unescaped text.
 * PdfTitle picks the Title line of pdfinfo, and PdfFontNames takes the first column of pdffonts. A
 * tool that fails adds a gtest failure and yields empty output, so the pages, title and font names
 * then come back empty.
 */
#include "tests/support/pdf_reading.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vb::test {

namespace {

// Runs a poppler tool without a shell and returns what it wrote; "" (with a failure) when it did not finish well.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A timeout, a failure to start, a crash and a nonzero exit code all count as failing.
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

double Number(const QRegularExpressionMatch& m, const char* name) { return m.captured(name).toDouble(); }

// A word as pdftotext escapes it for its XML.
std::string Unescaped(QString text) {
  // &amp; is replaced last, so "&amp;lt;" becomes "&lt;" and not "<".
  text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
  return text.toStdString();
}

}  // namespace

std::string PdfPage::Text() const {
  std::string text;
  // A blank goes between words but never before the first.
  for (const PdfWord& w : Words) text += (text.empty() ? "" : " ") + w.Text;
  return text;
}

const PdfWord* PdfPage::Find(const std::string& text) const {
  for (const PdfWord& w : Words)
    if (w.Text == text) return &w;
  return nullptr;
}

std::string PdfTitle(const std::string& path) {
  // MultilineOption lets ^ and $ match at each line, so only the Title line is taken; trimmed
  // drops trailing blanks or a CR, and a file without a title yields "".
  static const QRegularExpression title(R"re(^Title:[ \t]*(?<t>[^\n]*)$)re", QRegularExpression::MultilineOption);
  return title.match(Run("pdfinfo", {QString::fromStdString(path)})).captured("t").trimmed().toStdString();
}

std::vector<PdfPage> ReadPdfPages(const std::string& path) {
  const QString xml = Run("pdftotext", {"-bbox", QString::fromStdString(path), "-"});
  static const QRegularExpression page(R"re(<page width="(?<w>[\d.]+)" height="(?<h>[\d.]+)">)re");
  static const QRegularExpression word(R"re(<word xMin="(?<x0>[\d.]+)" yMin="(?<y0>[\d.]+)" )re"
                                       R"re(xMax="(?<x1>[\d.]+)" yMax="(?<y1>[\d.]+)">(?<t>[^<]*)</word>)re");
  std::vector<PdfPage> pages;
  // Each page and word element must sit on a line of its own; a word line before any page line is
  // skipped.
  for (const QString& line : xml.split('\n')) {
    if (const auto m = page.match(line); m.hasMatch()) {
      pages.push_back(PdfPage{Number(m, "w"), Number(m, "h"), {}});
    } else if (const auto m2 = word.match(line); m2.hasMatch() && !pages.empty()) {
      pages.back().Words.push_back(
          PdfWord{Number(m2, "x0"), Number(m2, "y0"), Number(m2, "x1"), Number(m2, "y1"), Unescaped(m2.captured("t"))});
    }
  }
  return pages;
}

std::vector<std::string> PdfFontNames(const std::string& path) {
  std::vector<std::string> names;
  const QStringList lines = Run("pdffonts", {QString::fromStdString(path)}).split('\n');
  // The first two lines of pdffonts are its column headings and the dashed rule under them; each
  // later line starts with the font's name.
  for (int i = 2; i < lines.size(); ++i) {
    const QString name = lines[i].section(' ', 0, 0, QString::SectionSkipEmpty);
    if (!name.isEmpty()) names.push_back(name.toStdString());
  }
  return names;
}

std::string PdfPageToPng(const std::string& path, int page, int dpi, const std::string& pngBase) {
  const QString n = QString::number(page);
  // Passing n to both -f and -l renders just that page, and -singlefile keeps pdftoppm from adding
  // the page number to the file's name.
  Run("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dpi), "-f", n, "-l", n, QString::fromStdString(path),
                   QString::fromStdString(pngBase)});
  return pngBase + ".png";
}

}  // namespace vb::test
