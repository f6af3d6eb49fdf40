// The games list Week<n>.txt, byte for byte: pairs of games in print zones, the tie-breaker section, the footer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "app/window/footer_text.h"
#include "app/window/main_window.h"
#include "grid/games_file.h"
#include "grid/week/week_grid_layout.h"
#include "tests/support/forms_fixture.h"

namespace vd::test {
namespace {

// A run of `blanks` spaces, used for the padding in the expected lines.
std::string B(int blanks) { return std::string(static_cast<std::size_t>(blanks), ' '); }

// The parts one after the other (appending keeps clear of a false array-bounds warning of the compiler).
std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text.append(part);
  return text;
}

// The lines as the file holds them, each ended by CR LF.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

// The fixture shows season "Pool" and week " Week 3", and creates the Pool folder, so the games
// file is looked for at Pool/Week3.txt under the program folder.
class GamesFileTest : public vb::test::FormsTest {
protected:
  void SetUp() override {
    w.SetShownSeason("Pool");
    w.CmbWeek.AddItem(" Week 3");
    w.CmbWeek.SetListIndex(0);
    std::filesystem::create_directories(folders.Program() / "Pool");
  }
  // Dallas at Denver, Miami at Buffalo, Chicago at Detroit, Green Bay at Minnesota and Seattle at Oakland, the last
  // the tie-breaker game too; the game numbered `without` stays empty.
  void LayFiveGames(int without = 0) {
    // Row k of the table holds game k's visitor and home teams, indexed from k - 1.
    const char* games[][2] = {{"Dallas", "Denver"},
                              {"Miami", "Buffalo"},
                              {"Chicago", "Detroit"},
                              {"Green Bay", "Minnesota"},
                              {"Seattle", "Oakland"}};
    for (int k = 1; k <= 5; ++k)
      if (k != without) Game(k, games[k - 1][0], games[k - 1][1]);
    TieBreaker("Seattle", "Oakland");
  }
  void Game(int k, const std::string& visitor, const std::string& home) {
    w.FlexGrid.SetTextMatrix(GameRowOf(k), VisitorColumn, visitor);
    w.FlexGrid.SetTextMatrix(GameRowOf(k), HomeColumn, home);
  }
  void TieBreaker(const std::string& visitor, const std::string& home) {
    w.FlexGrid.SetTextMatrix(TieBreakerRow, VisitorColumn, visitor);
    w.FlexGrid.SetTextMatrix(TieBreakerRow, HomeColumn, home);
  }
  // Writes the file and then reads it back in binary mode, so the CR LF endings reach the
  // comparison as they are.
  std::string Written() {
    WriteGamesFile(w);
    std::ifstream in(folders.Program() / "Pool" / "Week3.txt", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // A blank line, two title lines indented by 28 blanks, then two blank lines.
  std::string Head() { return Lines({"", Cat({B(28), "VANDRETH"}), Cat({B(28), "WEEK 3 GAMES"}), "", ""}); }
  // The tie-breaker line is passed in. The footer is indented by 14 blanks and followed by no
  // blank line.
  std::string Tail(const std::string& tieBreakerLine) {
    return Lines({"", Cat({B(24), "TIE BREAKER GAME"}), Cat({B(14), tieBreakerLine}), "", Cat({B(14), FooterText})});
  }

  FrmVandreth w;
};

// Every game line pads to column 43. For example, 10 blanks + "Dallas" (6) + 26 blanks = 42
// characters before "Miami", and "Chicago" (7) takes 25. Home teams are written in capitals. Game
// 5 stands alone, padded to 42 characters with no right-hand game. The tie-breaker line keeps the
// visitor as typed and puts the home team in capitals.
TEST_F(GamesFileTest, FiveGamesMakeThreePairsTheThirdHoldingGameFiveAlone) {
  LayFiveGames();
  EXPECT_EQ(Written(), Head() +
                           Lines({Cat({B(10), "Dallas", B(26), "Miami"}), Cat({B(10), "DENVER", B(26), "BUFFALO"}), "",
                                  Cat({B(10), "Chicago", B(25), "Green Bay"}),
                                  Cat({B(10), "DETROIT", B(25), "MINNESOTA"}), "", Cat({B(10), "Seattle", B(25)}),
                                  Cat({B(10), "OAKLAND", B(25)}), ""}) +
                           Tail("Seattle @ OAKLAND TOTAL SCORE:[  ]"));
}

// The padding shrinks as the number grows. "Visitor 1" uses 10 + 8 + 1 + 23 = 42, and "HOME 1"
// uses 10 + 5 + 1 + 26 = 42. The lone game 17 pads "Visitor 17" with 22 and "HOME 17" with 25,
// which also comes to 42.
TEST_F(GamesFileTest, SeventeenGamesEndWithGameSeventeenAloneAndTheTieBreakerInItsOwnSection) {
  for (int k = 1; k <= 17; ++k) Game(k, Cat({"Visitor ", std::to_string(k)}), Cat({"Home ", std::to_string(k)}));
  TieBreaker("Raiders", "Chiefs");
  std::string pairs;
  for (int k = 1; k <= 15; k += 2) {
    const std::string v = std::to_string(k), next = std::to_string(k + 1);
    pairs += Lines({Cat({B(10), "Visitor ", v, B(24 - static_cast<int>(v.size())), "Visitor ", next}),
                    Cat({B(10), "HOME ", v, B(27 - static_cast<int>(v.size())), "HOME ", next}), ""});
  }
  pairs += Lines({Cat({B(10), "Visitor 17", B(22)}), Cat({B(10), "HOME 17", B(25)}), ""});
  EXPECT_EQ(Written(), Head() + pairs + Tail("Raiders @ CHIEFS TOTAL SCORE:[  ]"));
}

// Game 3 has no visitor, so the whole pair of games 3 and 4 is left out, Green Bay's game
// included. Game 5 then follows as the second section.
TEST_F(GamesFileTest, APairWhoseFirstGameHasNoVisitorIsLeftOutWhole) {
  LayFiveGames(3);
  EXPECT_EQ(Written(), Head() +
                           Lines({Cat({B(10), "Dallas", B(26), "Miami"}), Cat({B(10), "DENVER", B(26), "BUFFALO"}), "",
                                  Cat({B(10), "Seattle", B(25)}), Cat({B(10), "OAKLAND", B(25)}), ""}) +
                           Tail("Seattle @ OAKLAND TOTAL SCORE:[  ]"));
}

TEST_F(GamesFileTest, RightHandTeamsStartInColumn43ForNamesOfThreeToSixteenCharacters) {
  for (int length = 3; length <= 16; ++length) {
    SCOPED_TRACE(length);
    Game(1, std::string(static_cast<std::size_t>(length), 'v'), std::string(static_cast<std::size_t>(length), 'h'));
    Game(2, "Miami", "Buffalo");
    const std::vector<std::string> lines = GamesFileLines(w.FlexGrid, w.CmbWeek.Text());
    EXPECT_EQ(lines[5].find("Miami"), 42U);
    EXPECT_EQ(lines[6].find("BUFFALO"), 42U);
  }
}

}  // namespace
}  // namespace vd::test
