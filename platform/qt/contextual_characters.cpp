#include "platform/qt/contextual_characters.h"

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vb::qt {

namespace {

// Big-endian reads that give 0 past the table's end, so that a damaged table reads as an empty one.
class Table {
public:
  explicit Table(QByteArray bytes) : bytes_(std::move(bytes)) {}
  bool Empty() const { return bytes_.isEmpty(); }
  std::uint32_t U16(std::int64_t at) const {
    if (at < 0 || at + 2 > bytes_.size()) return 0;
    return static_cast<std::uint32_t>(Byte(at) << 8 | Byte(at + 1));
  }
  std::uint32_t U32(std::int64_t at) const { return U16(at) << 16 | U16(at + 2); }
  std::string_view Tag(std::int64_t at) const {
    if (at < 0 || at + 4 > bytes_.size()) return {};
    return {bytes_.constData() + at, 4};
  }

private:
  unsigned Byte(std::int64_t at) const { return static_cast<unsigned char>(bytes_[static_cast<qsizetype>(at)]); }
  QByteArray bytes_;
};

// The glyphs of the printable characters, and which glyph is which character.
struct AsciiGlyphs {
  std::array<quint32, PrintableSet().size()> glyph{};
  bool Has(std::uint32_t g) const {
    for (quint32 own : glyph)
      if (own != 0 && own == g) return true;
    return false;
  }
};

AsciiGlyphs GlyphsOf(const QRawFont& font) {
  AsciiGlyphs glyphs;
  for (char c = FirstPrintable; c <= LastPrintable; ++c) {
    const QChar ch(c);
    int count = 1;
    font.glyphIndexesForChars(&ch, 1, &glyphs.glyph[static_cast<std::size_t>(c - FirstPrintable)], &count);
  }
  return glyphs;
}

struct Covered {
  std::uint32_t index;  // the glyph's place in the coverage, which numbers a subtable's rule sets
  std::uint32_t glyph;
};

// What HarfBuzz turns on for a left-to-right Latin or common text, and Qt does not turn off.
bool DefaultFeature(std::string_view tag, bool substitution) {
  static constexpr std::string_view subs[] = {"rvrn", "ltra", "ltrm", "rand", "ccmp", "locl",
                                              "rlig", "calt", "clig", "liga", "rclt"};
  static constexpr std::string_view places[] = {"abvm", "blwm", "mark", "mkmk", "curs", "dist", "kern"};
  if (substitution) {
    for (std::string_view t : subs)
      if (t == tag) return true;
  } else {
    for (std::string_view t : places)
      if (t == tag) return true;
  }
  return false;
}

class LayoutReader {
public:
  LayoutReader(const Table& t, const AsciiGlyphs& ascii, bool substitution)
      : t_(t), ascii_(ascii), substitution_(substitution) {}

  // The glyphs a lookup of the shaping features may begin at, for an ASCII text.
  std::vector<std::uint32_t> Starts() {
    for (std::uint32_t lookup : ShapingLookups()) ReadLookup(lookup);
    return starts_;
  }

private:
  // Lookups of the default features in the scripts an ASCII text is shaped in, in every language.
  std::vector<std::uint32_t> ShapingLookups() const {
    const std::int64_t scripts = t_.U16(4), features = t_.U16(6);
    std::vector<std::uint32_t> lookups;
    const std::uint32_t scriptCount = t_.U16(scripts);
    for (std::uint32_t i = 0; i < scriptCount; ++i) {
      const std::string_view tag = t_.Tag(scripts + 2 + 6 * i);
      if (tag != "latn" && tag != "DFLT" && tag != "dflt") continue;
      const std::int64_t script = scripts + t_.U16(scripts + 6 + 6 * i);
      if (const std::uint32_t own = t_.U16(script)) AddLangSys(script + own, features, lookups);
      const std::uint32_t languages = t_.U16(script + 2);
      for (std::uint32_t k = 0; k < languages; ++k) AddLangSys(script + t_.U16(script + 8 + 6 * k), features, lookups);
    }
    return lookups;
  }

  void AddLangSys(std::int64_t langSys, std::int64_t features, std::vector<std::uint32_t>& lookups) const {
    const std::uint32_t count = t_.U16(langSys + 4);
    for (std::uint32_t k = 0; k < count; ++k) {
      const std::uint32_t index = t_.U16(langSys + 6 + 2 * k);
      if (!DefaultFeature(t_.Tag(features + 2 + 6 * index), substitution_)) continue;
      const std::int64_t feature = features + t_.U16(features + 6 + 6 * index);
      const std::uint32_t n = t_.U16(feature + 2);
      for (std::uint32_t m = 0; m < n; ++m) lookups.push_back(t_.U16(feature + 4 + 2 * m));
    }
  }

  void ReadLookup(std::uint32_t index) {
    const std::int64_t list = t_.U16(8);
    const std::int64_t lookup = list + t_.U16(list + 2 + 2 * index);
    const std::uint32_t type = t_.U16(lookup), subtables = t_.U16(lookup + 4);
    for (std::uint32_t k = 0; k < subtables; ++k) ReadSubtable(lookup + t_.U16(lookup + 6 + 2 * k), type);
  }

  void ReadSubtable(std::int64_t at, std::uint32_t type) {
    const std::uint32_t extension = substitution_ ? 7 : 9, context = substitution_ ? 5 : 7,
                        chained = substitution_ ? 6 : 8;
    if (type == extension) {
      const std::uint32_t inner = t_.U16(at + 2);
      if (inner != extension) ReadSubtable(at + t_.U32(at + 4), inner);
      return;
    }
    const std::uint32_t format = t_.U16(at);
    if (type == context && format == 3) return ReadContext(at);
    if (type == chained && format == 3) return ReadChainedContext(at);
    if (substitution_ && type == 4) return ReadLigatures(at);
    // Positioning by pairs is what a pair's shaped width already holds.
    if (!substitution_ && type != context && type != chained) return;
    AddCoverage(at + t_.U16(at + 2));
  }

  // Ligatures whose parts are all characters of ASCII: one of another script never forms in an ASCII text.
  void ReadLigatures(std::int64_t at) {
    const std::uint32_t sets = t_.U16(at + 4);
    for (const Covered& first : Coverage(at + t_.U16(at + 2))) {
      if (first.index >= sets) continue;
      const std::int64_t set = at + t_.U16(at + 6 + 2 * first.index);
      const std::uint32_t ligatures = t_.U16(set);
      for (std::uint32_t k = 0; k < ligatures; ++k) {
        const std::int64_t ligature = set + t_.U16(set + 2 + 2 * k);
        const std::uint32_t parts = t_.U16(ligature + 2);
        bool ascii = true;
        for (std::uint32_t p = 1; ascii && p < parts; ++p) ascii = ascii_.Has(t_.U16(ligature + 2 + 2 * p));
        if (ascii) starts_.push_back(first.glyph);
      }
    }
  }

  void ReadContext(std::int64_t at) {
    const std::uint32_t glyphs = t_.U16(at + 2);
    std::vector<std::int64_t> input;
    for (std::uint32_t k = 0; k < glyphs; ++k) input.push_back(at + t_.U16(at + 6 + 2 * k));
    AddIfAsciiMatches({}, input);
  }

  void ReadChainedContext(std::int64_t at) {
    std::vector<std::int64_t> context, input;
    std::int64_t next = at + 2;
    for (int part = 0; part < 3; ++part) {
      const std::uint32_t count = t_.U16(next);
      for (std::uint32_t k = 0; k < count; ++k) (part == 1 ? input : context).push_back(at + t_.U16(next + 2 + 2 * k));
      next += 2 + 2 * count;
    }
    AddIfAsciiMatches(context, input);
  }

  // A rule whose every position can hold an ASCII glyph may begin at any ASCII glyph of its first input.
  void AddIfAsciiMatches(const std::vector<std::int64_t>& context, const std::vector<std::int64_t>& input) {
    if (input.empty()) return;
    for (const std::vector<std::int64_t>* part : {&context, &input})
      for (std::int64_t coverage : *part)
        if (Coverage(coverage).empty()) return;
    AddCoverage(input.front());
  }

  void AddCoverage(std::int64_t at) {
    for (const Covered& c : Coverage(at)) starts_.push_back(c.glyph);
  }

  // The glyphs of ASCII characters that a coverage table lists: the others never stand in an ASCII text.
  std::vector<Covered> Coverage(std::int64_t at) const {
    std::vector<Covered> covered;
    const std::uint32_t format = t_.U16(at), count = t_.U16(at + 2);
    for (std::uint32_t i = 0; i < count; ++i) {
      if (format == 1 && ascii_.Has(t_.U16(at + 4 + 2 * i))) covered.push_back({i, t_.U16(at + 4 + 2 * i)});
      if (format != 2) continue;
      const std::uint32_t first = t_.U16(at + 4 + 6 * i), last = t_.U16(at + 6 + 6 * i);
      const std::uint32_t start = t_.U16(at + 8 + 6 * i);
      for (quint32 g : ascii_.glyph)
        if (g != 0 && g >= first && g <= last) covered.push_back({start + (g - first), g});
    }
    return covered;
  }

  const Table& t_;
  const AsciiGlyphs& ascii_;
  bool substitution_;
  std::vector<std::uint32_t> starts_;
};

}  // namespace

PrintableSet ContextualCharacters(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  const AsciiGlyphs ascii = GlyphsOf(raw);
  PrintableSet set;
  for (const char* tag : {"GSUB", "GPOS"}) {
    const Table table(raw.fontTable(tag));
    if (table.Empty()) continue;
    for (std::uint32_t g : LayoutReader(table, ascii, tag[1] == 'S').Starts())
      for (std::size_t c = 0; c < ascii.glyph.size(); ++c)
        if (ascii.glyph[c] != 0 && ascii.glyph[c] == g) set.set(c);
  }
  return set;
}

}  // namespace vb::qt
