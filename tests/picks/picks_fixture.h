#pragma once
// The wired main window over a real season, week 2 shown with fourteen games whose teams have aliases in the
// season's Teams table, and the week's players Ann, Bob and Cid in columns 3 to 5. Picks are parsed into a
// player's column from a text, as the paste does, or from his file in the picks folder.

#include <string>
#include <vector>

#include "tests/players/support/players_fixture.h"

namespace vd::test {

class PicksTest : public PlayersTest {
protected:
  static constexpr int Games = 14;

  void SetUp() override;

  int ColumnOf(const std::string& player) const;
  // The grid's cursor and selection into the player's column and EditCol there, EditRow the first game's row.
  void PointAt(const std::string& player);
  // ParsePicks of the text from the buffer (FromLoadedText), with the redraw held off around it as callers do.
  void ParseText(const std::string& player, const std::string& text);
  // ParsePicks of the player's own file (FromPlayerFile).
  void ParseFile(const std::string& player);

  std::string Cell(int row, const std::string& player) const;
  // A game's pick read back: the team and the points; "" for an empty cell.
  std::string Pick(const std::string& player, int game) const;
  std::string Guess(const std::string& player) const { return Cell(TieBreakerRow, player); }
  // Writes the picks folder's file, the folders made as needed.
  void WritePicksFile(const std::string& name, const std::string& text);
  std::string PicksFolderPath() const;

  // The CommitEdit kinds asked for, each with whether HoldRedraw was set at that moment.
  struct EditRequest {
    CommitKind Kind;
    bool HeldRedraw;
    bool operator==(const EditRequest&) const = default;
  };
  std::vector<EditRequest> editRequests;
};

// The teams of the fixture's week: game n's visitor and home team.
const std::vector<std::pair<std::string, std::string>>& FixtureGames();

}  // namespace vd::test
