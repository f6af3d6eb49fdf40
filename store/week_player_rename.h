#pragma once
// A player of the shown week renamed (SaveLoadWeek mode 7): his WeekTotals row and his field in every week.

namespace vd {

class FrmVandreth;

namespace weekstore {

// From the header of EditCol (still the old name) to the name editor's text. A change of letter case alone leaves
// the week tables' field names as they are.
void RenamePlayerFields(FrmVandreth& w);

}  // namespace weekstore
}  // namespace vd
