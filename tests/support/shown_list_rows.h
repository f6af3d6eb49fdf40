#pragma once
// A list's rows as its Qt widget shows them and as the list holds them, each row's cells joined by '|', to compare.

#include <string>
#include <vector>

class QAbstractItemModel;

namespace vb {
class ListControl;
}

namespace vb::test {

std::vector<std::string> ShownRows(const QAbstractItemModel& model);
std::vector<std::string> ListRows(const vb::ListControl& list, int columns);

}  // namespace vb::test
