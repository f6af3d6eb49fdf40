#include "platform/dao/empty_file.h"

#include <unistd.h>

#include "platform/dao/dao_error.h"
#include "platform/files/work_file.h"
#include "platform/text/errors.h"

namespace vb::dao {

void MakeEmptyFile(const std::string& path) {
  int fd = -1;
  try {
    // A journal beside a file about to be made is a killed make's: SQLite would play it into the new file or fail on
    // whatever stands at its name.
    vb::ClearLeftover(path + "-journal");
    fd = vb::OpenNewFile(path);
  } catch (const vb::VbError& e) {
    if (e.Number == vb::ErrFileExists) Throw(err::DatabaseExists);
    Throw(err::PathFileAccess, path);
  }
  ::close(fd);
}

}  // namespace vb::dao
