#pragma once
// An edit of a recordset's current record that sets only the values that differ from those it holds, and writes the
// record only when one does: a save rewrites mostly what is stored already.

#include <string>

#include "platform/variant.h"

namespace vb::dao {
class Recordset;
class RecordsetField;
}

namespace vd {

class ChangedRecord {
public:
  explicit ChangedRecord(vb::dao::Recordset& records) : records_(records) {}

  // The edit begins with the first value that differs.
  void Set(const std::string& field, const vb::Variant& value);
  // The same for a field of this recordset found once for many records.
  void Set(vb::dao::RecordsetField column, const vb::Variant& value);
  // Writes the record when a value was set; true when it did.
  bool Update();

private:
  vb::dao::Recordset& records_;
  bool editing_ = false;
};

}  // namespace vd
