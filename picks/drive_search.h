#pragma once
// SearchForPicks: the folders of the program's drive searched, to the depth of the Options window, for picks files
// named after a season player; each is moved into the picks folder, replacing a file of its name there.

namespace vd {

class FrmVandreth;

void SearchForPicks(FrmVandreth& w);

}  // namespace vd
