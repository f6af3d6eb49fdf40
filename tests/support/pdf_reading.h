#pragma once
// A printed PDF read back with poppler's tools: each page's size and its words with their boxes in points
// (pdftotext -bbox), its title (pdfinfo), the fonts it carries (pdffonts), and a page turned into a PNG (pdftoppm).

#include <string>
#include <vector>

namespace vb::test {

struct PdfWord {
  double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  std::string Text;
};

struct PdfPage {
  double Width = 0, Height = 0;
  std::vector<PdfWord> Words;
  // The words in order, joined by blanks.
  std::string Text() const;
  // The first word that is `text`, or null.
  const PdfWord* Find(const std::string& text) const;
};

// No pages (and a test failure) when the file cannot be read.
std::vector<PdfPage> ReadPdfPages(const std::string& path);
// The document's title, as pdfinfo reads it; "" when it has none.
std::string PdfTitle(const std::string& path);
// The names of the fonts the file carries, as pdffonts lists them.
std::vector<std::string> PdfFontNames(const std::string& path);
// Page `page` (from 1) as <pngBase>.png at `dpi`; the PNG's path, "" (and a test failure) when it failed.
std::string PdfPageToPng(const std::string& path, int page, int dpi, const std::string& pngBase);

}  // namespace vb::test
