#pragma once
// How a worksheet cell looks: its font, colour, alignment, number format and bottom border, and a patch that
// changes some of these at once, as a formatting call on a range does.

#include <cstdint>
#include <optional>
#include <string>

namespace vb::sheet {

// Colours are &HBBGGRR, as the forms layer and the spreadsheet's own object model count them.
using SheetColor = std::int32_t;

inline constexpr int AlignGeneral = 1;
inline constexpr int AlignCentre = 3;
// The border line styles a range's edge takes; 9 is the thin dash-dot line.
inline constexpr int LineNone = 0;
inline constexpr int LineDashDot = 9;
inline constexpr const char* GeneralFormat = "General";
inline constexpr const char* TextFormat = "@";
inline constexpr const char* HiddenValueFormat = ";;;";

struct CellFormat {
  std::string FontName = "Arial";
  double FontSize = 10;
  bool Bold = false;
  SheetColor FontColor = 0;
  int Alignment = AlignGeneral;
  std::string NumberFormat = GeneralFormat;
  int BottomLine = LineNone;
  SheetColor BottomColor = 0;
  auto operator<=>(const CellFormat&) const = default;
};

struct FormatPatch {
  std::optional<std::string> FontName;
  std::optional<double> FontSize;
  std::optional<bool> Bold;
  std::optional<SheetColor> FontColor;
  std::optional<int> Alignment;
  std::optional<std::string> NumberFormat;
  std::optional<int> BottomLine;
  std::optional<SheetColor> BottomColor;
  void ApplyTo(CellFormat& format) const;
};

}  // namespace vb::sheet
