#pragma once
// Table and dynaset recordsets: moves, field values, edits written back by rowid, and FindFirst/FindNext by criterion.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dao/field_definition.h"
#include "platform/variant.h"

namespace vb::dao {

class Session;

enum RecordsetType { dbOpenTable = 1, dbOpenDynaset = 2, dbOpenSnapshot = 4 };
enum EditModeValue { dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2 };

struct RecordsetState;

class RecordsetField {
public:
  RecordsetField(RecordsetState& state, int index) : s_(state), i_(index) {}
  const std::string& Name() const;
  FieldType Type() const;
  int Size() const;
  vb::Variant Value() const;  // 3021 without a current record
  void SetValue(const vb::Variant& value);  // 3020 outside AddNew/Edit

private:
  RecordsetState& s_;
  int i_;
};

class RecordsetFields {
public:
  explicit RecordsetFields(RecordsetState& state) : s_(state) {}
  int Count() const;
  RecordsetField operator[](int index) const;  // 3265 when out of range
  RecordsetField operator[](const std::string& name) const;  // ignoring case; 3265 when missing

private:
  RecordsetState& s_;
};

class Recordset {
public:
  Recordset();
  Recordset(std::shared_ptr<Session> session, const std::string& source, RecordsetType type,
            const std::vector<vb::Variant>& params);
  ~Recordset();
  Recordset(Recordset&&) noexcept;
  Recordset& operator=(Recordset&&) noexcept;

  bool Eof() const;
  bool Bof() const;
  int RecordCount() const;
  int AbsolutePosition() const;  // -1 off the records
  void SetAbsolutePosition(int position);
  void MoveFirst();
  void MoveNext();
  void MovePrevious();
  void MoveLast();

  RecordsetFields Fields() const;
  RecordsetField Fields(int index) const { return Fields()[index]; }
  RecordsetField Fields(const std::string& name) const { return Fields()[name]; }

  void AddNew();
  void Edit();
  void Update();
  void CancelUpdate();
  void Delete();
  int EditMode() const;
  bool Updatable() const;

  // The criterion is Jet SQL over the recordset's table; values go in as "?" parameters or quoted.
  void FindFirst(const std::string& criterion, const std::vector<vb::Variant>& params = {});
  void FindNext(const std::string& criterion, const std::vector<vb::Variant>& params = {});
  void FindPrevious(const std::string& criterion, const std::vector<vb::Variant>& params = {});
  void FindLast(const std::string& criterion, const std::vector<vb::Variant>& params = {});
  bool NoMatch() const;

  void Close();

private:
  RecordsetState& S() const;
  std::unique_ptr<RecordsetState> s_;
};

}  // namespace vb::dao
