#include "app/season_failure.h"

#include "platform/dao/dao.h"
#include "platform/text/errors.h"

namespace vd {
namespace {

bool InUse(int number) {
  using namespace vb::dao::err;
  return number == OpenedExclusively || number == FileInUse;
}

// The file could not even be read: a refused open, a pipe or device in its place, a disk that fails.
bool ReadFailed(const vb::VbError& failure) {
  const auto* dao = dynamic_cast<const vb::dao::DaoError*>(&failure);
  return dao && dao->Reading;
}

// The file's permissions (70), a folder that takes no new file, such as the journal of the first write (75), or a
// database open only for reading (3027).
bool MayNotWrite(int number) {
  using namespace vb::dao::err;
  return number == PermissionDenied || number == PathFileAccess || number == ReadOnly;
}

bool SaysDamaged(int number) {
  using namespace vb::dao::err;
  switch (number) {
    case NotValidPassword:   // not a database, or another password
    case DamagedDatabase:    // malformed
    case TableNotFound:      // a table it lacks
    case ItemNotFound:       // a field it lacks, by name
    case TooFewParameters:   // a field it lacks, in a statement
    case TypeMismatch:       // a value of the wrong kind
    case vb::ErrInvalidUseOfNull:
      return true;
    default: return false;
  }
}

}  // namespace

SeasonFailure JudgeSeasonFailure(const vb::VbError& failure) {
  const int number = failure.Number;
  if (InUse(number)) return SeasonFailure::InUse;
  if (ReadFailed(failure)) return SeasonFailure::Unreadable;
  if (MayNotWrite(number)) return SeasonFailure::Unwritable;
  if (SaysDamaged(number)) return SeasonFailure::Damaged;
  return SeasonFailure::Other;
}

}  // namespace vd
