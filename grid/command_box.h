#pragma once
// The CommandBox: other windows ask the main window for a command by writing a code into the guess box TxtBreaker.
// Its change handler runs the command and empties the box; a guess being typed (a number, or nothing) stays.

namespace vd {

class FrmVandreth;

// TxtBreaker_Change. A code that arrives while a guess is typed commits that guess first, with its own text.
void RunCommandBox(FrmVandreth& w);

}  // namespace vd
