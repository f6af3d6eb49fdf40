#pragma once
// Laying the in-grid editors over the current cell, filled with the cell's value and their choice preselected.

namespace vb {
class TextBox;
}

namespace vd {

struct WeekGridRole;

// The winner editor (LstScore with the score boxes) over a game's winner cell.
void OpenWinnerEditor(WeekGridRole& w);
// The pick editor (LstPic with the points box TxtPts) over a pick cell; a pick that names neither team of its game
// is emptied and nothing opens (false).
bool OpenPickEditor(WeekGridRole& w);
// The score boxes alone over the tie-breaker game's result cell.
void OpenScorePair(WeekGridRole& w);
// TxtBreaker over a player's guess.
void OpenGuessEditor(WeekGridRole& w);

// The box's whole text selected, as an editor shows it.
void SelectAllText(vb::TextBox& box);

}  // namespace vd
