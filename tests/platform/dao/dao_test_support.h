#pragma once
// Temporary folders and small season-style databases for the database layer's tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/dao/dao.h"
#include "platform/dao/field_definition.h"
#include "tests/support/error_of.h"

namespace vb::dao {
class Connection;
}

namespace vb::test {

using namespace vb::dao;

inline const std::string SeasonPassword = "Season#Pass13";  // 13 characters, as the system's
inline const std::string OtherPassword = "Other!Pass-13";

class DaoTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // A new encrypted file with the given password, left open.
  Database NewDatabase(const std::string& name, const std::string& password = SeasonPassword);
  Database Open(const std::string& name, bool exclusive = false, const std::string& password = SeasonPassword);
  // A week table as the season keeps it: Row, Visitor, Home, Winner and player fields, 21 records.
  void MakeWeekTable(Database& db, const std::string& table, const std::vector<std::string>& players = {});

  // The first page of a table (the one of a small table's records), and a page of the file overwritten in its
  // middle, as a disk error leaves it.
  int RootPage(Database& db, const std::string& table);
  void DamagePage(const std::string& name, int page);

  std::filesystem::path dir_;
};

// The connection under an open database.
Connection& ConnOf(Database& db);
// Makes the table keep its field rules as `form` says, its records kept: RuleForm::Triggers writes it as files
// written before held their rules.
void KeepRulesAs(Database& db, const std::string& table, RuleForm form);
// The names of the layer's rule triggers on the table.
std::vector<std::string> RuleTriggersOf(Database& db, const std::string& table);

}  // namespace vb::test
