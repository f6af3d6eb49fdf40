#pragma once
// The totals list as the subsystems beneath it reach it: the view kinds and the fill. totals/ implements it; the
// wiring hands the window the one object, so a save that refills the list never links the totals library.

namespace vd {

// TotalsListKind values.
enum TotalsListKindValue { CurrentWeekTotals = 0, YearToDateTotals = 1, WeekByWeekTotals = 2, PlayerWeekTotals = 3 };

class TotalsListFill {
public:
  virtual ~TotalsListFill() = default;
  // Kind's value on entry is ignored; the view derived from the caption of LblPlayer(1) is written back.
  virtual void FillTotalsList(int& Kind) = 0;
};

}  // namespace vd
