/*
 * Opens a workbook package as a zip archive and reads the first worksheet part whole. It inserts
 * an attribute after the first "<sheetView " and replaces the part within the archive. A failure
 * before closing discards the archive without writing it. A failed close is reported through
 * RaisePackageWriteError with the system errno when the library supplies one.
 */
#include "platform/spreadsheet/sheet_view_patch.h"

#include <zip.h>

#include <cstdlib>
#include <string>

#include "platform/spreadsheet/package_write_error.h"
#include "platform/text/errors.h"

namespace vb::sheet {

namespace {

constexpr const char* SheetPart = "xl/worksheets/sheet1.xml";

// The string is sized from zip_stat, and a short read raises error 75 just as a missing part does.
std::string ReadPart(zip_t* zip) {
  zip_stat_t stat;
  if (zip_stat(zip, SheetPart, 0, &stat) != 0) Raise(ErrPathFileAccess);
  zip_file_t* file = zip_fopen(zip, SheetPart, 0);
  if (!file) Raise(ErrPathFileAccess);
  std::string text(stat.size, '\0');
  const zip_int64_t read = zip_fread(file, text.data(), stat.size);
  zip_fclose(file);
  if (read != static_cast<zip_int64_t>(stat.size)) Raise(ErrPathFileAccess);
  return text;
}

}  // namespace

void HideSheetHeadings(const std::string& packagePath) {
  int error = 0;
  zip_t* zip = zip_open(packagePath.c_str(), 0, &error);
  if (!zip) Raise(ErrPathFileAccess);
  try {
    std::string text = ReadPart(zip);
    const std::string view = "<sheetView ";
    const std::size_t at = text.find(view);
    // A part without "<sheetView " raises error 75 instead of being written back unchanged.
    if (at == std::string::npos) Raise(ErrPathFileAccess);
    text.insert(at + view.size(), "showRowColHeaders=\"0\" ");
    // The source frees its copy once the package is closed.
    void* copy = std::malloc(text.size());
    if (!copy) Raise(ErrPathFileAccess);
    std::copy(text.begin(), text.end(), static_cast<char*>(copy));
    // The last argument 1 hands `copy` to the source, so only the failure path just below frees it
    // by hand.
    zip_source_t* source = zip_source_buffer(zip, copy, text.size(), 1);
    if (!source) {
      std::free(copy);
      Raise(ErrPathFileAccess);
    }
    // If adding fails, the archive has not taken the source, so it is freed here.
    if (zip_file_add(zip, SheetPart, source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      Raise(ErrPathFileAccess);
    }
  } catch (...) {
    zip_discard(zip);
    throw;
  }
  if (zip_close(zip) != 0) {
    const zip_error_t* why = zip_get_error(zip);
    // Only system-type errors carry an errno. Otherwise 0 is passed, which RaisePackageWriteError
    // maps to error 75.
    const int err = zip_error_system_type(why) == ZIP_ET_SYS ? zip_error_code_system(why) : 0;
    zip_discard(zip);
    RaisePackageWriteError(err);
  }
}

}  // namespace vb::sheet
