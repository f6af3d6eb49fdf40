#pragma once
// The kinds of CommitEdit: the commit of the open editor of a kind, or the re-rating of the tie-breaker guesses.
// Declared with the window, whose hook stands in for CommitEdit in tests.

namespace vd {

enum class CommitKind { Name = 0, Points = 1, Winner = 2, TieBreakerStandings = 5 };

}  // namespace vd
