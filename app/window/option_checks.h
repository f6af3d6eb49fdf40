#pragma once
// The options other subsystems consult, read from the live Options window.

#include <string_view>

namespace vd {

class FrmVandreth;

// Whether option box ChkOpt(index), or the one of a setting key of OptionBoxKeys, is checked; false for a box
// that is not there.
bool OptionChecked(const FrmVandreth& main, int index);
bool OptionChecked(const FrmVandreth& main, std::string_view key);

// "Auto": save a changed week without asking (ChkOpt(0)).
bool AutoSaveOn(const FrmVandreth& main);
// "Sound": play the sound cues (ChkOpt(3)).
bool SoundsOn(const FrmVandreth& main);

}  // namespace vd
