/*
 * Set calls Edit only once, on the first value that differs, and Update writes only after that,
 * clearing the flag so the next record starts unedited.
 */
#include "store/changed_record.h"

#include "platform/dao/dao.h"

namespace vd {

void ChangedRecord::Set(const std::string& field, const vb::Variant& value) { Set(records_.Fields(field), value); }

void ChangedRecord::Set(vb::dao::RecordsetField column, const vb::Variant& value) {
  if (column.Value() == value) return;
  if (!editing_) records_.Edit();
  editing_ = true;
  column.SetValue(value);
}

bool ChangedRecord::Update() {
  if (!editing_) return false;
  editing_ = false;
  records_.Update();
  return true;
}

}  // namespace vd
