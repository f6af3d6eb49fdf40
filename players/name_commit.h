#pragma once
// The commit of the name editor: the typed name checked against PlayerNameRule, then a new player, a returning one
// or a renamed one written into the grid and the week store; or the entry ended without a player.

namespace vd {

class FrmVandreth;

// Editor: Enter or a double click in the editor (TxtName_DblClick). EndEdit: a command ends the edit (CommitEdit
// kind 0), which leaves "Stop" in the RequestWord when the editor stays open and "" otherwise.
enum class NameCommitOrigin { Editor, EndEdit };

void CommitPlayerName(FrmVandreth& w, NameCommitOrigin origin);

}  // namespace vd
