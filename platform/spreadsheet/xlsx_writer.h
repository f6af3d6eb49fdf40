#pragma once
// Writing a workbook as an Office Open XML package: cells, formats, comments, rows, columns, page set-up,
// protection, and the macro project with the sheet's code module.

#include <string>

namespace vb::sheet {

class Workbook;

// Error 75 when the package or a part of it cannot be written.
void WriteXlsx(const Workbook& book, const std::string& path);

}  // namespace vb::sheet
