#include "store/player_rows.h"

#include <string>

#include "platform/dao/dao.h"
#include "platform/text/sort_order.h"
#include "store/season_schema.h"

namespace vd {

bool PlayerRows::SortOrderLess::operator()(std::string_view a, std::string_view b) const {
  return vb::CompareText(a, b) < 0;
}

PlayerRows::PlayerRows(vb::dao::Recordset& totals) : totals_(totals) {
  if (totals_.Eof() && totals_.Bof()) return;
  int position = 0;
  for (totals_.MoveFirst(); !totals_.Eof(); totals_.MoveNext(), ++position) {
    const vb::Variant name = totals_.Fields(PlayerField).Value();
    if (!name.IsNull()) positions_.emplace(name.ToText(), position);  // a later equal name is never found
  }
}

bool PlayerRows::Find(const std::string& player) {
  const auto at = positions_.find(player);
  if (at == positions_.end()) return false;
  totals_.SetAbsolutePosition(at->second);
  return true;
}

WeekTotalsRows::WeekTotalsRows(vb::dao::Database& db)
    : rows(db.OpenRecordset(std::string(WeekTotalsTable), vb::dao::dbOpenDynaset)), players(rows) {}

}  // namespace vd
