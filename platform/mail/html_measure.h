#pragma once
// What an HTML body is, told without converting it: how much of its text shows at the least, and whether the
// converter turns it into plain text in a bounded time.

#include <cstddef>
#include <string_view>

namespace vb {

struct HtmlShape {
  // Characters that show whatever the converter makes of the rest: neither blanks nor controls, outside markup
  // (tags, comments, declarations, entities), outside the elements that never show (the head, a title, a style
  // sheet, a script) and outside a table's frame (in a table or a row but in no cell). Markup inside those that a
  // converter may take otherwise ends the count.
  long ShownAtLeast = 0;
  std::size_t Bytes = 0;
  std::size_t Tags = 0;
  // The converter's work beyond one step a tag: for each start tag the elements open around it, taken as open
  // until their own end tag, and for each image the images before it.
  std::size_t Work = 0;
};

HtmlShape ShapeOf(std::string_view html);

// Within the sizes that the converter turns into text in well under a second: its work grows with the square of
// the nesting and of the number of images, so a small part can take minutes.
bool ConvertsQuickly(const HtmlShape& shape);

}  // namespace vb
