#pragma once
// The tie-breaker guess editor TxtBreaker over a player's cell of the tie-breaker row: the guess commit and the box's
// keys, which the window's TxtBreaker_DblClick, TxtBreaker_KeyPress and TxtBreaker_KeyDown hand over.

namespace vd {

class FrmVandreth;

// The box's number, without leading zeros, into the EditCell's guess ("" removes it); a changed guess re-rates the
// standings at once. Never refuses.
void CommitGuess(FrmVandreth& w);
// Digits stay; the search keys B, Z and X go; any other key commits a changed guess, and Enter also steps the cursor
// down (from the tie-breaker row to the first game).
void GuessBoxKeyPress(FrmVandreth& w, int& KeyAscii);
// Left and Down step the guess down, Right and Up up, by one, wrapping only between 0 and 100.
void GuessBoxKeyDown(FrmVandreth& w, int& KeyCode);

}  // namespace vd
