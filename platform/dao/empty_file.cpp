#include "platform/dao/empty_file.h"

#include <unistd.h>

#include "platform/dao/dao_error.h"
#include "platform/files/work_file.h"
#include "platform/text/errors.h"

namespace vb::dao {

void MakeEmptyFile(const std::string& path) {
  int fd = -1;
  try {
    fd = vb::OpenNewFile(path);
  } catch (const vb::VbError& e) {
    if (e.Number == vb::ErrFileExists) Throw(err::DatabaseExists);
    Throw(err::PathFileAccess, path);
  }
  ::close(fd);
}

}  // namespace vb::dao
