#pragma once
// The season commands New Season, Open Season and Save As, run when the season dialog sets ChkPopUp to 2.

namespace vd {

class FrmVandreth;

// Reads the command from the season dialog's caption and the season from its LblFile. Leaves ChkPopUp at 0 when
// the command ran, ended or failed (the dialog then closes), and at 2 when it was declined (the dialog stays).
// A failure is told and the season left is shown again; when even that fails the program ends.
void RunSeasonCommand(FrmVandreth& w);

}  // namespace vd
