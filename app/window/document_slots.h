#pragma once
// The main window's document slots OLE(0) to OLE(9): each opens files in the program registered for their type
// and tells whether the program it last started still runs.

#include <array>
#include <string_view>

#include "platform/shell/document_slot.h"

namespace vd {

enum DocumentSlotIndex {
  GridReportSlot = 0,
  WeekTotalsReportSlot = 1,
  YearToDateReportSlot = 2,
  WeekByWeekReportSlot = 3,
  PlayerWeeksReportSlot = 4,
  GamesListSlot = 5,
  PicksBrowserSlot = 6,
  PlayerStatsReportSlot = 7,
  OnePlayerStatsReportSlot = 8,
  DisplayFontSlot = 9,
};

class DocumentSlots {
public:
  static constexpr int Count = 10;
  // Error 340 outside 0 to 9, as a missing member of a control array.
  vb::DocumentSlot& operator()(int index);
  const vb::DocumentSlot& operator()(int index) const;

private:
  std::array<vb::DocumentSlot, Count> slots_;
};

// Opens the file in its program through the slot; a missing file or a failing program leaves nothing behind and
// says nothing.
void OpenInSlot(vb::DocumentSlot& slot, std::string_view path) noexcept;

}  // namespace vd
