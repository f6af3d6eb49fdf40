#include "platform/qt/contextual_characters.h"

#include <QByteArray>
#include <QRawFont>
#include <hb-ot.h>
#include <hb.h>
#include <memory>

namespace vb::qt {

namespace {

template <auto Destroy>
struct Destroyer {
  template <class T>
  void operator()(T* object) const { Destroy(object); }
};
using Face = std::unique_ptr<hb_face_t, Destroyer<hb_face_destroy>>;
using Plan = std::unique_ptr<hb_shape_plan_t, Destroyer<hb_shape_plan_destroy>>;
using Set = std::unique_ptr<hb_set_t, Destroyer<hb_set_destroy>>;

Set NewSet() { return Set(hb_set_create()); }

// HarfBuzz reads the tables Qt hands out for the font, as Qt's own shaping does.
hb_blob_t* FontTable(hb_face_t*, hb_tag_t tag, void* font) {
  char name[5] = {};
  hb_tag_to_string(tag, name);
  auto* bytes = new QByteArray(static_cast<const QRawFont*>(font)->fontTable(name));
  return hb_blob_create(bytes->constData(), static_cast<unsigned>(bytes->size()), HB_MEMORY_MODE_READONLY, bytes,
                        [](void* b) { delete static_cast<QByteArray*>(b); });
}

// The lookups HarfBuzz applies to a left-to-right text of Latin letters or of common characters (digits,
// punctuation, blanks) in the locale's language, as Qt hands it such a text. Qt asks no feature that HarfBuzz does
// not turn on itself, only turns some off, so the plan asks none.
Set ShapingLookups(hb_face_t* face, hb_tag_t table) {
  static const char* const shapers[] = {"ot", nullptr};
  Set lookups = NewSet();
  for (hb_script_t script : {HB_SCRIPT_LATIN, HB_SCRIPT_COMMON}) {
    hb_segment_properties_t props = HB_SEGMENT_PROPERTIES_DEFAULT;
    props.direction = HB_DIRECTION_LTR;
    props.script = script;
    props.language = hb_language_get_default();
    const Plan plan(hb_shape_plan_create(face, &props, nullptr, 0, shapers));
    hb_ot_shape_plan_collect_lookups(plan.get(), table, lookups.get());
  }
  return lookups;
}

// The glyphs at which a lookup may change glyphs, or place them by more than a pair: every input glyph of a
// substitution; of a positioning, only one whose rules look past their input, since a pair's shaped width already
// holds what a pair's positioning does.
void AddStarts(hb_face_t* face, hb_tag_t table, unsigned lookup, hb_set_t* starts) {
  const Set before = NewSet(), input = NewSet(), after = NewSet();
  hb_ot_layout_lookup_collect_glyphs(face, table, lookup, before.get(), input.get(), after.get(), nullptr);
  if (table == HB_OT_TAG_GSUB || !hb_set_is_empty(before.get()) || !hb_set_is_empty(after.get()))
    hb_set_union(starts, input.get());
}

}  // namespace

PrintableSet ContextualCharacters(const QFont& font) {
  QRawFont raw = QRawFont::fromFont(font);
  const Face face(hb_face_create_for_tables(FontTable, &raw, nullptr));
  const Set starts = NewSet();
  for (hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
    const Set lookups = ShapingLookups(face.get(), table);
    for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID; hb_set_next(lookups.get(), &lookup);)
      AddStarts(face.get(), table, lookup, starts.get());
  }
  PrintableSet set;
  for (char c = FirstPrintable; c <= LastPrintable; ++c) {
    const QChar ch(c);
    quint32 glyph = 0;
    int count = 1;
    // Glyph 0 stands for a character the font lacks, which is drawn from another font.
    if (raw.glyphIndexesForChars(&ch, 1, &glyph, &count) && glyph != 0 && hb_set_has(starts.get(), glyph))
      set.set(static_cast<std::size_t>(c - FirstPrintable));
  }
  return set;
}

}  // namespace vb::qt
