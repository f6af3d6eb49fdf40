#pragma once
// The check boxes ChkOpt(0) to ChkOpt(11) of the Options window: each box's index, the setting it keeps and what
// it means, named once here for every place that reads, writes or lays out an option.

#include <array>

#include "app/settings/settings.h"

namespace vd {

enum class OptionBox {
  Auto = 0,            // save a changed week without asking
  Show = 1,            // include the teams in the season statistics
  Prompt = 2,          // ask before removing players
  Sound = 3,           // play the sound cues
  Position = 4,        // position the players by the stored order...
  PositionOnSave = 5,  // ...when saving the week
  PositionOnOpen = 6,  // ...when opening the week
  SavePosition = 7,    // keep the players' positions
  Macro = 8,           // the workbooks carry their macro (hidden)
  Lwt = 9,             // the player sheet shows the previous week's totals
  Tbe = 10,            // the player sheet gets a team column at its end
  Atc = 11,            // the player sheet gets team columns between its players
};

struct OptionBoxEntry {
  OptionBox Box;
  Setting Kept;  // the setting it keeps
};

// In index order: OptionBoxes[i] is ChkOpt(i).
inline constexpr std::array<OptionBoxEntry, 12> OptionBoxes = {{
    {OptionBox::Auto, Setting::Auto},
    {OptionBox::Show, Setting::Show},
    {OptionBox::Prompt, Setting::Prompt},
    {OptionBox::Sound, Setting::Sound},
    {OptionBox::Position, Setting::Position},
    {OptionBox::PositionOnSave, Setting::Save},
    {OptionBox::PositionOnOpen, Setting::Open},
    {OptionBox::SavePosition, Setting::SavePosition},
    {OptionBox::Macro, Setting::Macro},
    {OptionBox::Lwt, Setting::LWT},
    {OptionBox::Tbe, Setting::TBE},
    {OptionBox::Atc, Setting::ATC},
}};

// The index of the box in ChkOpt.
constexpr int BoxIndex(OptionBox box) { return static_cast<int>(box); }
// The setting the box keeps.
constexpr Setting OptionKey(OptionBox box) { return OptionBoxes[BoxIndex(box)].Kept; }

static_assert([] {
  for (int i = 0; i < static_cast<int>(OptionBoxes.size()); ++i)
    if (BoxIndex(OptionBoxes[i].Box) != i) return false;
  return true;
}());

}  // namespace vd
