#pragma once
// Laying the in-grid editors over the current cell, filled with the cell's value and their choice preselected.

namespace vb {
class TextBox;
}

namespace vd {

class FrmVandreth;

// The winner editor (LstScore with the score boxes) over a game's winner cell.
void OpenWinnerEditor(FrmVandreth& w);
// The pick editor (LstPic with the points box TxtPts) over a pick cell; a pick that names neither team of its game
// is emptied and nothing opens (false).
bool OpenPickEditor(FrmVandreth& w);
// The score boxes alone over the tie-breaker game's result cell.
void OpenScorePair(FrmVandreth& w);
// TxtBreaker over a player's guess.
void OpenGuessEditor(FrmVandreth& w);

// The box's whole text selected, as an editor shows it.
void SelectAllText(vb::TextBox& box);

}  // namespace vd
