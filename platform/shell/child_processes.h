#pragma once
// Programs started as watched children: argv only, never through a shell, so no name can inject a command.

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace vb {

using ProcessId = pid_t;

// Starts argv[0] (searched on PATH when it has no slash) with its output sent to /dev/null.
// Error 53 when the program is not found, 70 when it may not be run, 75 for any other failure.
ProcessId StartProgram(const std::vector<std::string>& argv);

// Counts a child that another part of this process started (and does not reap) as started here: it is watched
// and reaped as those are.
void AdoptChild(ProcessId id);

// True while a child started here has not ended; false for any other id. Every child is reaped as it ends.
bool StillRuns(ProcessId id);
// Asks a child started here that still runs to end (SIGTERM); nothing for any other id.
void EndChild(ProcessId id);

// The full path of a program on PATH, or "" when there is none.
std::string FindOnPath(std::string_view program);

}  // namespace vb
