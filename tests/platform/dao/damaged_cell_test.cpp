// A page whose records are said to lie outside it: what SQLite would read there is whatever memory lies beside the
// page, left by earlier files, so the same bytes read differently after another file. It is damage, every time.
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>

#include "dao_test_support.h"
#include "platform/dao/connection.h"

namespace vb::test {

using namespace vb::dao;

namespace {

constexpr int PageSize = 512;  // as the fuzzer's cards are packed
constexpr int Records = 18;

std::string BytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What a read of every game gave: its error, and the games read until then.
struct Reading {
  int error = 0;
  std::string games;
  bool operator==(const Reading&) const = default;
};

class DamagedCell : public DaoTest {
protected:
  // A plain card-like file: week tables of the same games, each on a page of its own, the first on page 2.
  std::string Card(const std::string& name) {
    {
      Connection made(Path(name), true, false);
      made.Exec("PRAGMA page_size = " + std::to_string(PageSize) + ";");
      for (int week = 1; week <= 4; ++week) {
        const std::string table = "Week" + std::to_string(week);
        made.Exec("CREATE TABLE " + table + " (Visitor TEXT, Home TEXT);");
        for (int i = 1; i <= Records; ++i)
          made.Exec("INSERT INTO " + table + " VALUES (?, ?);",
                    {"Visitor " + std::to_string(i), "Home " + std::to_string(i)});
      }
    }
    return BytesOf(Path(name));
  }

  // Week1's twelfth record said to start at `offset` of its page, as the fuzzer left a card.
  static std::string CellAt(std::string card, int offset) {
    const std::size_t pointer = PageSize + 8 + 2 * 11;  // on page 2, after the leaf's 8-byte header
    card[pointer] = static_cast<char>(offset >> 8);
    card[pointer + 1] = static_cast<char>(offset & 0xFF);
    return card;
  }

  Reading ReadWeek1(const std::string& bytes) {
    WriteBytes(Path("Schedule.crd"), bytes);
    Reading reading;
    reading.error = ErrorOf([&] {
      Database db = DBEngine::OpenDatabase(Path("Schedule.crd"), true, false);
      Recordset games = db.OpenRecordset("SELECT * FROM Week1 WHERE Visitor <> '';", dbOpenSnapshot);
      for (; !games.Eof(); games.MoveNext())
        reading.games += games.Fields("Visitor").Value().ToText() + "-" + games.Fields("Home").Value().ToText() + ";";
    });
    return reading;
  }
};

// Read alone or after a sound file at the same path (which leaves its pages in memory freed for the next), the
// same bytes give the same answer: damage. SQLite left unchecked reads games from the memory beside the page.
TEST_F(DamagedCell, ARecordOutsideItsPageIsDamageWhateverWasReadBefore) {
  const std::string sound = Card("sound.crd");
  ASSERT_EQ(ReadWeek1(sound).error, 0);
  for (int offset = PageSize - 1; offset < 4 * PageSize; offset += 19) {
    SCOPED_TRACE(offset);
    const std::string damaged = CellAt(sound, offset);
    const Reading fresh = ReadWeek1(damaged);
    EXPECT_EQ(fresh.error, err::DamagedDatabase) << fresh.games;
    EXPECT_EQ(ReadWeek1(sound).error, 0);
    EXPECT_EQ(ReadWeek1(damaged), fresh);
  }
}

}  // namespace

}  // namespace vb::test
