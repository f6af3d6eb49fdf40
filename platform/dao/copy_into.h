#pragma once
// SELECT … INTO and INSERT INTO …, within one file or between two: the rows are read, then written in one savepoint.

#include <vector>

#include "platform/variant.h"

namespace vb::dao {

class Session;
struct JetStatement;

// Returns the number of rows copied.
int CopyInto(Session& home, const JetStatement& statement, const std::vector<vb::Variant>& params);

}  // namespace vb::dao
