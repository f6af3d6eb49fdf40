#pragma once
// The options other subsystems consult, read from the live Options window.

namespace vd {

class FrmVandreth;

// "Auto": save a changed week without asking (ChkOpt(0)).
bool AutoSaveOn(const FrmVandreth& main);
// "Sound": play the sound cues (ChkOpt(3)).
bool SoundsOn(const FrmVandreth& main);

}  // namespace vd
