// Appending fields to a stored table: made in place, with the shape, rules, indexes and records that a rebuild of
// the table to the same fields gives, or not at all.
#include "dao_test_support.h"
#include "platform/dao/connection.h"
#include "platform/dao/schema.h"
#include "platform/dao/session.h"
#include "platform/dao/sql_quote.h"

namespace vb::test {

using namespace vb::dao;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every row of a query, each value with its storage class, so that '' and Null and 0 and '0' differ.
Rows Query(Database& db, const std::string& sql) {
  Statement statement(ConnOf(db), sql);
  Rows rows;
  while (statement.Step()) {
    std::vector<std::string> row;
    for (int i = 0; i < statement.ColumnCount(); ++i) {
      const vb::Variant value = statement.Column(i);
      // For example, Null shows as <null>, the number 0 as #0, the text '0' as '0 and '' as a lone
      // quote.
      row.push_back(value.IsNull() ? "<null>" : (value.IsNumber() ? "#" : "'") + value.ToText());
    }
    rows.push_back(row);
  }
  return rows;
}

// Four views of Week1 that two files must share: the columns from table_info, every record by
// rowid, the triggers' names and SQL, and the indexes.
struct Shape {
  Rows columns, records, triggers, indexes;
  bool operator==(const Shape&) const = default;
};

// The indexes by name, uniqueness and columns: their SQL text is written anew by a rebuild.
Rows IndexesOf(Database& db) {
  // index_list gives one row per index, with its name in column 1.
  Rows indexes = Query(db, "PRAGMA index_list(Week1)");
  // That name comes back through Query as text with its leading quote mark, so substr(1) strips
  // the mark before the name goes into index_info.
  for (auto& index : indexes)
    for (const auto& column : Query(db, "PRAGMA index_info(" + QuoteIdent(index[1].substr(1)) + ")"))
      index.insert(index.end(), column.begin(), column.end());
  return indexes;
}

Shape ShapeOf(Database& db) {
  // Records are ordered by rowid, so an append that renumbered or reordered them would show here.
  return {Query(db, "PRAGMA table_info(Week1)"), Query(db, "SELECT rowid, * FROM Week1 ORDER BY rowid"),
          Query(db, "SELECT name, sql FROM sqlite_master WHERE type = 'trigger' ORDER BY name"), IndexesOf(db)};
}

// gtest calls this to print a Shape when EXPECT_EQ fails; each of the four parts ends with a '--'
// line.
void PrintTo(const Shape& shape, std::ostream* os) {
  for (const Rows* rows : {&shape.columns, &shape.records, &shape.triggers, &shape.indexes}) {
    for (const auto& row : *rows) {
      for (const std::string& value : row) *os << value << " | ";
      *os << "\n";
    }
    *os << "--\n";
  }
}

struct Appended {
  const char* name;
  FieldType type;
  int size;
  bool allowZeroLength;
  vb::Variant defaultValue;
};

// Text fields with and without '' allowed, number fields whose names hold a space, negative
// integer and single defaults, and a long with no default.
const std::vector<Appended> AppendedFields = {
    {"Dee", dbText, 30, true, vb::Variant("")},
    {"Eve", dbText, 50, false, vb::Variant()},
    {"Week 1T", dbInteger, 0, false, vb::Variant(-1)},
    {"Week 1B", dbSingle, 0, false, vb::Variant(-1.5)},
    {"Fay", dbLong, 0, false, vb::Variant()},
};

class FieldAppend : public DaoTest {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    // The two files start alike: one takes the fields through Fields().Append, the other through a
    // full rebuild.
    inPlace_ = MakeSeason("InPlace.vdr");
    rebuilt_ = MakeSeason("Rebuilt.vdr");
  }

  Database MakeSeason(const std::string& name) {
    Database db = NewDatabase(name);
    MakeWeekTable(db, "Week1", {"Ann", "Bob"});
    // Ann becomes 'a0' to 'a20'; Bob is NULL up to row 10 and '' after it, so both kinds of empty
    // value go through the append.
    db.Execute("UPDATE Week1 SET Ann = 'a' || Row, Bob = CASE WHEN Row > 10 THEN '' ELSE NULL END;");
    return db;
  }

  static Field Make(Database& db, const Appended& field) {
    Field made = db.TableDefs()["Week1"].CreateField(field.name, field.type, field.size);
    made.SetAllowZeroLength(field.allowZeroLength);
    made.SetDefaultValue(field.defaultValue);
    return made;
  }

  // The table rebuilt to its fields and the new one after them, as every change of fields is made.
  static void AppendByRebuild(Database& db, const Appended& field) {
    std::vector<ColumnPlan> plan;
    // Every stored field is kept under its own name, and the new field follows with an empty
    // source name.
    for (const FieldDefinition& kept : ReadFields(ConnOf(db), "Week1")) plan.push_back({kept, kept.Name});
    Field made = Make(db, field);
    plan.push_back({made.Data()->definition, ""});
    RebuildTable(ConnOf(db), "Week1", plan);
    // Without the refresh the TableDefs would still show the fields from before the rebuild.
    db.TableDefs().Refresh();
  }

  static void Append(Database& db, const Appended& field) { db.TableDefs()["Week1"].Fields().Append(Make(db, field)); }

  int RootPageOfWeek(Database& db) { return RootPage(db, "Week1"); }

  Database inPlace_, rebuilt_;
};

TEST_F(FieldAppend, GivesTheShapeRulesAndRecordsOfARebuild) {
  for (const Appended& field : AppendedFields) {
    SCOPED_TRACE(field.name);
    // Both files are compared after each field, so a difference points at the field that brought
    // it.
    Append(inPlace_, field);
    AppendByRebuild(rebuilt_, field);
    EXPECT_EQ(ShapeOf(inPlace_), ShapeOf(rebuilt_));
    const Field appended = inPlace_.TableDefs()["Week1"].Fields()[field.name];
    EXPECT_EQ(appended.Type(), field.type);
    EXPECT_EQ(appended.AllowZeroLength(), field.allowZeroLength);
    EXPECT_EQ(appended.DefaultValue(), field.defaultValue);
  }
  // Records added and changed afterwards come out alike too.
  for (Database* db : {&inPlace_, &rebuilt_}) {
    // The insert names only Row and Ann, so the appended fields take their defaults; the update
    // then writes into two of them.
    db->Execute("INSERT INTO Week1 (Row, Ann) VALUES (21, 'new');");
    db->Execute("UPDATE Week1 SET Dee = 'd', [Week 1T] = 3 WHERE Row = 4;");
  }
  EXPECT_EQ(ShapeOf(inPlace_), ShapeOf(rebuilt_));
}

TEST_F(FieldAppend, FieldsAppendedTogetherGiveWhatOneAtATimeGives) {
  std::vector<Field> together;
  for (const Appended& field : AppendedFields) {
    together.push_back(Make(inPlace_, field));
    AppendByRebuild(rebuilt_, field);
  }
  // All five fields go in one call. Fay, the fifth, lands at ordinal 10: after Row, Visitor, Home,
  // Winner, Ann and Bob (0 to 5) and the four fields before it (6 to 9).
  inPlace_.TableDefs()["Week1"].Fields().Append(together);
  EXPECT_EQ(ShapeOf(inPlace_), ShapeOf(rebuilt_));
  EXPECT_EQ(inPlace_.TableDefs()["Week1"].Fields()["Fay"].OrdinalPosition(), 10);
}

TEST_F(FieldAppend, ATakenNameAppendsNoneOfTheFieldsTogether) {
  const Shape before = ShapeOf(inPlace_);
  // 'bob' differs from the stored Bob only in case, and 'Dee' matches the first field of the same
  // batch; either one keeps all three fields out.
  for (const char* taken : {"bob", "Dee"}) {
    SCOPED_TRACE(taken);
    const std::vector<Field> together = {Make(inPlace_, AppendedFields[0]), Make(inPlace_, AppendedFields[1]),
                                         Make(inPlace_, {taken, dbText, 30, true, vb::Variant("")})};
    EXPECT_EQ(ErrorOf([&] { inPlace_.TableDefs()["Week1"].Fields().Append(together); }), err::DuplicateField);
    EXPECT_EQ(ShapeOf(inPlace_), before);
  }
}

TEST_F(FieldAppend, TheAppendedFieldKeepsItsRules) {
  for (const Appended& field : AppendedFields) Append(inPlace_, field);
  // Each appended field's own rule: Dee's 30 characters, Eve's ban on '', and Week 1T's integer
  // range, which 40000 exceeds. Ann still takes '', so the older fields' rules are as before.
  const std::string tooLong(31, 'x');
  EXPECT_EQ(ErrorOf([&] { inPlace_.Execute("UPDATE Week1 SET Dee = ? WHERE Row = 1;", {tooLong}); }),
            err::FieldTooSmall);
  EXPECT_EQ(ErrorOf([&] { inPlace_.Execute("UPDATE Week1 SET Eve = '' WHERE Row = 1;"); }), err::ZeroLengthString);
  EXPECT_EQ(ErrorOf([&] { inPlace_.Execute("UPDATE Week1 SET [Week 1T] = 40000 WHERE Row = 1;"); }), err::Overflow);
  EXPECT_EQ(ErrorOf([&] { inPlace_.Execute("UPDATE Week1 SET Ann = '' WHERE Row = 1;"); }), 0);
}

// A table of a file written before keeps its rules in triggers through an append, made anew for every field, and
// loses them to checks at its next rebuild; even one whose single update trigger held every field.
TEST_F(FieldAppend, ATableWithRuleTriggersKeepsThemUntilItIsRebuilt) {
  // The table is put into the trigger form, then its rule triggers are replaced by one update
  // trigger that checks only Ann's length.
  KeepRulesAs(inPlace_, "Week1", RuleForm::Triggers);
  for (const std::string& sql : DropRuleTriggersSql("Week1", 6)) ConnOf(inPlace_).Exec(sql);
  ConnOf(inPlace_).Exec("CREATE TRIGGER \"dao_UPDATE:Week1\" BEFORE UPDATE ON Week1 BEGIN "
                        "SELECT RAISE(ABORT, 'dao:3163:Ann') WHERE length(NEW.Ann) > 30; END");
  Append(inPlace_, AppendedFields[1]);
  // After the append, the lone update trigger has been replaced by the layer's own insert and
  // update triggers.
  const std::vector<std::string> expected = {"dao_INSERT:Week1", "dao_UPDATE_OF:0:Week1"};
  EXPECT_EQ(RuleTriggersOf(inPlace_, "Week1"), expected);
  // 51 characters break both Bob's 30, which the lone trigger did not check, and Eve's 50.
  for (const char* field : {"Bob", "Eve"})
    EXPECT_EQ(ErrorOf([&] { inPlace_.Execute("UPDATE Week1 SET " + std::string(field) + " = ? WHERE Row = 1;",
                                             {std::string(51, 'x')}); }),
              err::FieldTooSmall) << field;
  EXPECT_EQ(ErrorOf([&] { inPlace_.Execute("UPDATE Week1 SET Eve = '' WHERE Row = 1;"); }), err::ZeroLengthString);
  // Changing a stored field's property takes the triggers away, yet Eve's rule against '' still
  // holds afterwards.
  inPlace_.TableDefs()["Week1"].Fields()["Visitor"].SetDefaultValue("v");
  EXPECT_TRUE(RuleTriggersOf(inPlace_, "Week1").empty());
  EXPECT_EQ(ErrorOf([&] { inPlace_.Execute("UPDATE Week1 SET Eve = '' WHERE Row = 1;"); }), err::ZeroLengthString);
}

TEST_F(FieldAppend, LeavesTheRecordsWhereTheyAre) {
  // An unchanged root page shows that the records stayed where they were instead of being copied
  // into a new table.
  const int root = RootPageOfWeek(inPlace_);
  for (const Appended& field : AppendedFields) Append(inPlace_, field);
  EXPECT_EQ(RootPageOfWeek(inPlace_), root);
}

TEST_F(FieldAppend, AFailureAnywhereLeavesTheTableAsItWas) {
  const Shape before = ShapeOf(inPlace_);
  int number = 1;
  for (;; ++number) {
    SCOPED_TRACE(number);
    // Each round makes the numbered statement of the append fail and expects PathFileAccess, with
    // the shape and the field list unchanged; the first number at which the append gets through
    // ends the loop.
    inPlace_.FailRebuildStatement(number);
    const int error = ErrorOf([&] { Append(inPlace_, AppendedFields[0]); });
    if (error == 0) break;
    EXPECT_EQ(error, err::PathFileAccess);
    EXPECT_EQ(ShapeOf(inPlace_), before);
    EXPECT_FALSE(inPlace_.TableDefs()["Week1"].Fields().Contains(AppendedFields[0].name));
    // Bounds the loop, so an append that fails at every number cannot run on forever.
    ASSERT_LT(number, 20);
  }
  // A break only at 2 or later means the first statement was made to fail at least once.
  EXPECT_GE(number, 2);
  EXPECT_TRUE(inPlace_.TableDefs()["Week1"].Fields().Contains(AppendedFields[0].name));
}

}  // namespace
}  // namespace vb::test
