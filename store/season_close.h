#pragma once
// Letting go of the season database's file, under the two rules its callers need: the start-up and a failed season
// command give the season up whatever its close says; a season command's own close must tell of a failure.

namespace vd {

struct WeekStateRole;

// SeasonDb closes and goes; a close that fails is of no account, the season being given up.
void CloseSeasonIgnoringFailure(WeekStateRole& w);
// SeasonDb closes and goes, even when the close fails; that failure is then thrown on to the caller.
void CloseSeasonThrowingFailure(WeekStateRole& w);

}  // namespace vd
