#include "store/registration.h"

#include <string>

#include "platform/dao/dao.h"
#include "platform/text/errors.h"
#include "platform/text/numbers.h"
#include "store/season_schema.h"

namespace vd {

std::optional<int> RegisteredWeeks(vb::dao::Database& db) {
  vb::dao::Recordset registration = db.OpenRecordset(std::string(RegistrationTable), vb::dao::dbOpenSnapshot);
  if (registration.Eof()) return std::nullopt;
  // Counted as the week list's loop counts: a Null or a text that is no number is no number of weeks.
  const vb::Variant weeks = registration.Fields(WeeksField).Value();
  if (weeks.IsNull()) vb::Raise(vb::ErrInvalidUseOfNull);
  return weeks.IsText() ? vb::CInt(weeks.ToText()) : vb::CInt(weeks.ToDouble());
}

}  // namespace vd
