#pragma once
// A main window with its season store over a real season file in a temporary program folder.

#include <memory>
#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "platform/dao/dao.h"
#include "store/season_db.h"
#include "tests/support/forms_fixture.h"

namespace vd::test {

class SeasonTest : public vb::test::FormsTest {
protected:
  // Creates the season as New Season does (main window shown), opens it as SeasonDb and shows it.
  void MakeSeason(const std::string& name = "Pool", int weeks = 1);
  // The window's set-up steps A to D, as the start-up runs them before the first week is loaded.
  void SetUpMainWindow();
  // Opens a season file of the program folder exclusively, with the season password.
  static vb::dao::Database OpenSeasonFile(const std::string& fileName);
  vb::dao::Database& Season() { return *w.SeasonDb; }
  // Another week of the list selected under the guard, so no week switch runs.
  void SelectWeek(int index);

  void AddPlayerRow(const std::string& player, const std::string& current = "On");
  std::vector<std::string> TableNames();
  std::vector<std::string> FieldNames(const std::string& table);
  int RecordCount(const std::string& table);
  vb::Variant Value(const std::string& table, const std::string& field, const std::string& where = "",
                    const std::vector<vb::Variant>& params = {});
  bool HasIndex(vb::dao::Database& db, const std::string& table);

  FrmVandreth w;
  SeasonStore store{w};
};

// The error number a call throws, or 0.
int ErrorOf(const std::function<void()>& call);

}  // namespace vd::test
