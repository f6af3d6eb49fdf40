#pragma once
// The winner editor (LstScore with the score boxes TxtScore(0) and TxtScore(1)) over a game's winner cell, and the
// score boxes alone over the tie-breaker game's result cell. The handlers are FrmVandreth::LstScore_MouseDown (the
// winner commit), TxtScore_DblClick (the score pair's commit), TxtScore_KeyPress, TxtScore_KeyDown, TxtScore_Change.

#include <string>
#include <string_view>

namespace vd {

class FrmVandreth;

// LstScore items.
inline constexpr int VisitorItem = 0;
inline constexpr int ScoreItem = 1;
inline constexpr int HomeItem = 2;
inline constexpr std::string_view ScoreItemText = "               Score >";

// A score box's text as the commits take it: trimmed, "" unless digits, one leading "0" dropped ("07" is 7).
std::string NormalisedScore(const std::string& text);

// CommitEdit kind 2: the winner commit at the EditCell, the grid's cursor put back afterwards.
void CommitWinner(FrmVandreth& w);

// Re-rates the tie-breaker guesses after (20,2) changed (CommitEdit kind 5).
void UpdateTieBreakerStandings(FrmVandreth& w);

// Lays out the editors' fixed sizes and looks, and wires their handlers.
void WireWinnerEditor(FrmVandreth& w);

}  // namespace vd
