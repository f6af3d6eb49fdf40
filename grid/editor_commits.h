#pragma once
// Where the end of an edit hands the open editor over to its commit. An editor whose commit is not in place yet
// accepts its value: it is hidden and the edit has ended.

namespace vd {

class FrmVandreth;

// CommitEdit kinds.
inline constexpr int CommitNameKind = 0;
inline constexpr int CommitPointsKind = 1;
inline constexpr int CommitWinnerKind = 2;
inline constexpr int UpdateTieBreakerStandingsKind = 5;

// KeyCommitMark values: a key handler runs an editor's click commit on the user's behalf (and hides the editor
// itself afterwards), or nobody does.
inline constexpr int KeyCommitNone = 0;
inline constexpr int KeyCommitEnterKey = 1;

// The commit of the name editor (0), the pick editor (1) or the winner editor (2): the window's CommitEdit.
void RunCommitEdit(FrmVandreth& w, int kind);
// The score pair's commit (TxtScore(0)'s double click) and the guess commit (TxtBreaker's double click).
void RunScorePairCommit(FrmVandreth& w);
void RunGuessCommit(FrmVandreth& w);

}  // namespace vd
