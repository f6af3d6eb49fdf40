/*
 * For each grid column from FirstPlayerColumn on, a header that names a field of the week table
 * sets that field's ordinal position; the fields collection is refreshed once at the end.
 */
#include "store/column_order.h"

#include "grid/week/week_grid_layout.h"
#include "platform/dao/dao.h"
#include "platform/flexgrid/flex_grid.h"

namespace vd {

void StoreColumnOrder(WindowRoles<WeekGridRole, WeekStateRole> w, const std::string& weekTable) {
  if (!w.SeasonDb) return;
  const vb::dao::TableDef table = w.SeasonDb->TableDefs()[weekTable];
  vb::dao::FieldsCollection& fields = table.Fields();
  const vb::FlexGrid& grid = w.FlexGrid;
  for (int c = FirstPlayerColumn; c < grid.Cols(); ++c) {
    const std::string player = grid.TextMatrix(HeaderRow, c);
    if (!player.empty() && fields.Contains(player)) fields[player].SetOrdinalPosition(c + 1);
  }
  fields.Refresh();
}

}  // namespace vd
