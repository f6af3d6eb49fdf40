#pragma once
// The sample schedule: two weeks of games and the teams with their nicknames, written when no schedule file exists.

#include "store/schedule_card.h"

namespace vd {

ScheduleCardContent SampleScheduleCard();

}  // namespace vd
