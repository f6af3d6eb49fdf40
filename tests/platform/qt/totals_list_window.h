#pragma once
// A window with a list laid out as the totals list is: three columns, the first 100 points wide, 32 rows dropped.

#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"

namespace vb::test {

struct TotalsListWindow : Form {
  TotalsListWindow() : Form("FrmTotals") {
    Move(0, 0, 7200, 3600);
    CmbTotals.SetStyle(vbComboDropdownList);
    CmbTotals.Move(240, 240, 5025, 315);
    CmbTotals.SetColumnCount(3);
    CmbTotals.SetColumnWidths("100 pt");
    CmbTotals.SetListRows(32);
  }
  ComboBox CmbTotals{*this, "CmbTotals"};
};

}  // namespace vb::test
