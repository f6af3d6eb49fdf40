#pragma once
// The one setting of a written package that its writer has no call for: the sheet window's row and column
// headings turned off, by rewriting the first sheet's part.

#include <string>

namespace vb::sheet {

// Error 75 when the package cannot be rewritten.
void HideSheetHeadings(const std::string& packagePath);

}  // namespace vb::sheet
