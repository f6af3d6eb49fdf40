/*
 * Saving is handed entirely to WriteXlsx with this workbook and path.
 */
#include "platform/spreadsheet/workbook.h"

#include "platform/spreadsheet/xlsx_writer.h"

namespace vb::sheet {

void Workbook::SaveAs(const std::string& path) const { WriteXlsx(*this, path); }

}  // namespace vb::sheet
