// The characters at which a font's shaping may change glyphs, for a font whose ligatures are a required feature:
// HarfBuzz applies a language's required feature whatever its tag, so no list of feature tags finds them.
#include <QByteArray>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

#include "platform/qt/contextual_characters.h"
#include "platform/qt/fonts.h"
#include "platform/qt/text_advances.h"

namespace vb::qt {
namespace {

quint16 BigEndian16(const QByteArray& bytes, qsizetype at) {
  return static_cast<quint16>(static_cast<uchar>(bytes[at]) << 8 | static_cast<uchar>(bytes[at + 1]));
}

void Append16(QByteArray& bytes, quint32 value) {
  bytes.append(static_cast<char>(value >> 8)).append(static_cast<char>(value));
}

void Append32(QByteArray& bytes, quint32 value) {
  Append16(bytes, value >> 16);
  Append16(bytes, value & 0xffff);
}

// Each language's 'liga' becomes its required feature, under a tag that no shaper turns on by itself.
QByteArray LigaturesRequired(QByteArray gsub) {
  const qsizetype scripts = BigEndian16(gsub, 4), features = BigEndian16(gsub, 6);
  const auto tagAt = [&](quint16 feature) { return features + 2 + 6 * feature; };
  const auto require = [&](qsizetype langSys) {
    for (int k = 0; k < BigEndian16(gsub, langSys + 4); ++k) {
      const quint16 feature = BigEndian16(gsub, langSys + 6 + 2 * k);
      if (gsub.mid(tagAt(feature), 4) != "liga") continue;
      gsub[langSys + 2] = static_cast<char>(feature >> 8);
      gsub[langSys + 3] = static_cast<char>(feature);
    }
  };
  for (int i = 0; i < BigEndian16(gsub, scripts); ++i) {
    const qsizetype script = scripts + BigEndian16(gsub, scripts + 6 + 6 * i);
    if (const quint16 own = BigEndian16(gsub, script)) require(script + own);
    for (int k = 0; k < BigEndian16(gsub, script + 2); ++k) require(script + BigEndian16(gsub, script + 8 + 6 * k));
  }
  for (quint16 f = 0; f < BigEndian16(gsub, features); ++f)
    if (gsub.mid(tagAt(f), 4) == "liga") gsub.replace(tagAt(f), 4, "rqlg");
  return gsub;
}

// A name table that calls the face by a family of its own, so that it is not taken for the face it is made from.
QByteArray NameTable(const QString& family) {
  const QString names[] = {family, "Bold", family + " Bold", QString(family).remove(' ') + "-Bold"};
  const quint16 ids[] = {1, 2, 4, 6};
  QByteArray records, strings;
  for (int i = 0; i < 4; ++i) {
    QByteArray utf16;
    for (QChar c : names[i]) Append16(utf16, c.unicode());
    for (quint32 field : {3u, 1u, 0x409u, static_cast<quint32>(ids[i]), static_cast<quint32>(utf16.size()),
                          static_cast<quint32>(strings.size())})
      Append16(records, field);
    strings += utf16;
  }
  QByteArray table;
  for (quint32 field : {0u, 4u, static_cast<quint32>(6 + records.size())}) Append16(table, field);
  return table + records + strings;
}

// The font's own tables, two of them replaced, as one OpenType file.
QByteArray FontFile(const QRawFont& font, const std::map<QByteArray, QByteArray>& replaced) {
  std::map<QByteArray, QByteArray> tables;
  for (const char* tag : {"CFF ", "GDEF", "GPOS", "GSUB", "OS/2", "cmap", "glyf", "head", "hhea", "hmtx", "loca",
                          "maxp", "name", "post"}) {
    const QByteArray bytes = replaced.count(tag) ? replaced.at(tag) : font.fontTable(tag);
    if (!bytes.isEmpty()) tables[tag] = bytes;
  }
  const auto count = static_cast<quint32>(tables.size());
  quint32 power = 1, log = 0;
  while (power * 2 <= count) power *= 2, ++log;
  QByteArray file = tables.count("CFF ") ? QByteArray("OTTO") : QByteArray("\0\1\0\0", 4);
  for (quint32 field : {count, power * 16, log, count * 16 - power * 16}) Append16(file, field);
  QByteArray data;
  for (const auto& [tag, bytes] : tables) {
    file += tag;
    Append32(file, 0);  // no reader checks the sums
    Append32(file, static_cast<quint32>(12 + 16 * count + data.size()));
    Append32(file, static_cast<quint32>(bytes.size()));
    data += bytes;
    while (data.size() % 4) data += '\0';
  }
  return file + data;
}

FontSpec BoldFont(const QString& family) {
  FontSpec f;
  f.Name = family.toStdString();
  f.Size = 9.75f;
  f.Bold = true;
  return f;
}

// The three-letter ligatures of the width tests' face, applied as its required feature.
QFont RequiredLigaturesFont() {
  const QRawFont raw = QRawFont::fromFont(ToQFont(BoldFont("Nimbus Sans [UKWN]")));
  const QString family = "Vandreth Required Ligatures";
  const QByteArray file =
      FontFile(raw, {{"GSUB", LigaturesRequired(raw.fontTable("GSUB"))}, {"name", NameTable(family)}});
  const int id = QFontDatabase::addApplicationFontFromData(file);
  EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{family});
  return ToQFont(BoldFont(family));
}

TEST(ContextualCharacters, ARequiredFeaturesLigaturesAreShapedWhole) {
  const QFont font = RequiredLigaturesFont();
  const QFontMetrics metrics(font);
  const QFontMetricsF exact(font);
  // The fixture's ligatures form: a text's width is not its characters'.
  ASSERT_NE(exact.horizontalAdvance("ffi"), 2 * exact.horizontalAdvance("f") + exact.horizontalAdvance("i"));

  EXPECT_TRUE(ContextualCharacters(font)[static_cast<std::size_t>('f' - FirstPrintable)]);
  TextAdvances advances(font);
  // Each ligature is 1/64 pixel narrower than its parts: a few of them round to a pixel less.
  for (const char* text : {"ffi ffi ffi ffi ", "ffl ffl ffl ffl ", "affix affix affix affix affix "})
    EXPECT_EQ(advances.Width(text), metrics.horizontalAdvance(text)) << text;
}

}  // namespace
}  // namespace vb::qt
