#pragma once
// Writing the sample schedule file where a season lacks one: as the master, or in the season's folder.

namespace vd {

struct MailboxRole;

// The sample card for the season named by SeasonFileArg: as the master when there is none, else in the season
// folder; the master is then copied into the season folder where it lacks one.
void CreateSampleScheduleCard(MailboxRole& w);

}  // namespace vd
