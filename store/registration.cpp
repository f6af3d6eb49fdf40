#include "store/registration.h"

#include <string>

#include "platform/dao/dao.h"
#include "store/season_schema.h"

namespace vd {

std::optional<int> RegisteredWeeks(vb::dao::Database& db) {
  vb::dao::Recordset registration = db.OpenRecordset(std::string(RegistrationTable), vb::dao::dbOpenSnapshot);
  if (registration.Eof()) return std::nullopt;
  return static_cast<int>(registration.Fields(WeeksField).Value().ToInteger());
}

}  // namespace vd
