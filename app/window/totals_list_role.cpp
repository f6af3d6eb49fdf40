/*
 * Binds the totals list's controls from the window's parts. The view name and the player count are
 * read and written as the captions of LblPlayer(1) and LblPlayer(0).
 */
#include "app/window/totals_list_role.h"

#include "app/window/main_window_parts.h"

namespace vd {

TotalsListRole::TotalsListRole(MainWindowParts& parts)
    : LblPlayer(parts.LblPlayer), CmbTotals(parts.CmbTotals), CmdList(parts.CmdList), parts_(parts) {}

std::string TotalsListRole::TotalsListKind() const { return LblPlayer(1).Caption(); }
void TotalsListRole::SetTotalsListKind(const std::string& caption) const { LblPlayer(1).SetCaption(caption); }
std::string TotalsListRole::PlayerCountLabel() const { return LblPlayer(0).Caption(); }

}  // namespace vd
