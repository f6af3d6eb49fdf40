/*
 * Applies a partial format: each field set in the patch overwrites the cell's field, unset fields
 * leave it unchanged, and an empty patch changes nothing.
 */
#include "platform/spreadsheet/cell_format.h"

namespace vb::sheet {

void FormatPatch::ApplyTo(CellFormat& format) const {
  if (FontName) format.FontName = *FontName;
  if (FontSize) format.FontSize = *FontSize;
  if (Bold) format.Bold = *Bold;
  if (FontColor) format.FontColor = *FontColor;
  if (Alignment) format.Alignment = *Alignment;
  if (NumberFormat) format.NumberFormat = *NumberFormat;
  if (BottomLine) format.BottomLine = *BottomLine;
  if (BottomColor) format.BottomColor = *BottomColor;
}

}  // namespace vb::sheet
