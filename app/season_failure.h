#pragma once
// What an error met while the start-up reads the season file says about that file: damage that a restore mends, or
// a failure of the machine that leaves a whole season untouched.

namespace vb {
class VbError;
}

namespace vd {

enum class SeasonFailure {
  Damaged,     // a missing table, field or parameter, a value of the wrong kind, a malformed or foreign file
  InUse,       // another connection holds it
  Unreadable,  // its permissions, or a disk that fails to read
  Unwritable,  // the program may not write it or in its folder
  Other,       // a full disk, no memory, or anything else that says nothing of the content
};

// Judged by the error alone, whichever step met it.
SeasonFailure JudgeSeasonFailure(const vb::VbError& failure);

}  // namespace vd
