/*
 * Answers option questions from the Options window's check boxes as they stand, not from the
 * stored settings. The two position queries need both the master Position box and their own box
 * checked.
 */
#include "app/window/option_checks.h"

#include "app/window/week_state_role.h"
#include "app/window/options_window.h"
#include "platform/forms/constants.h"

namespace vd {

bool OptionChecked(const WeekStateRole& main, OptionBox box) {
  const auto& boxes = main.options().ChkOpt;
  // Exists is checked first, so a box that is missing from ChkOpt reads as unchecked instead of
  // being looked up.
  return boxes.Exists(BoxIndex(box)) && main.options().Box(box).Value() == vb::vbChecked;
}

bool AutoSaveOn(const WeekStateRole& main) { return OptionChecked(main, OptionBox::Auto); }
bool SoundsOn(const WeekStateRole& main) { return OptionChecked(main, OptionBox::Sound); }

bool PositionsOnSave(const WeekStateRole& main) {
  return OptionChecked(main, OptionBox::Position) && OptionChecked(main, OptionBox::PositionOnSave);
}

bool PositionsOnOpen(const WeekStateRole& main) {
  return OptionChecked(main, OptionBox::Position) && OptionChecked(main, OptionBox::PositionOnOpen);
}

}  // namespace vd
