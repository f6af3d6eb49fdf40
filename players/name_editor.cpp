/*
 * Filters keys typed into the name editor; setting KeyAscii to 0 swallows a key. Escape and
 * dropped keys are swallowed, Enter commits, control keys pass through, a fully selected text is
 * replaced by the key, and a key that would make the name too wide beeps. A one-character text is
 * capitalised on change.
 */
#include "players/name_editor.h"

#include "app/window/mailbox_words.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/forms/text_box.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"
#include "players/name_commit.h"
#include "players/name_rules.h"

namespace vd {

namespace {

// Subtracted from the first player column's width, so a name always ends short of the column's
// edge.
constexpr int NameWidthMargin = 380;

bool WhollySelected(const vb::TextBox& box) {
  const int length = static_cast<int>(vb::Len(box.Text()));
  // False for an empty box, so the first key typed into it still gets the width check.
  return length > 0 && box.SelStart() == 0 && box.SelLength() == length;
}

std::string Typed(int keyAscii) { return vb::utf8::Encode(static_cast<char32_t>(keyAscii)); }

// Measured in the grid's font, the name with the key appended must stay narrower than column 3 less a margin.
bool TooWide(WeekGridRole& w, int keyAscii) {
  return w.MeasureText(w.TxtName.Text() + Typed(keyAscii)) >= w.FlexGrid.ColWidth(FirstPlayerColumn) - NameWidthMargin;
}

}  // namespace

void NameEditorKeyPress(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w,
    int& KeyAscii) {
  vb::TextBox& box = w.TxtName;
  if (KeyAscii == vb::vbKeyEscape || DroppedNameKey(KeyAscii)) {
    KeyAscii = 0;
  } else if (KeyAscii == vb::vbKeyReturn) {
    KeyAscii = 0;
    CommitPlayerName(w, NameCommitOrigin::Editor);
  } else if (KeyAscii < vb::vbKeySpace) {
    return;  // Backspace, and the control keys the box itself handles
  } else if (WhollySelected(box)) {
    // The box gets just the typed character; zeroing KeyAscii stops the box inserting it a second
    // time.
    box.SetText(Typed(KeyAscii));
    KeyAscii = 0;
  } else if (TooWide(w, KeyAscii)) {
    vb::Beep();
    KeyAscii = 0;
  }
}

void NameEditorChange(WeekGridRole& w) {
  vb::TextBox& box = w.TxtName;
  // Only a one-character text is capitalised, so the first letter becomes a capital. The caret is
  // then put back after it.
  if (vb::Len(box.Text()) != 1) return;
  box.SetText(vb::UCase(box.Text()));
  box.SetSelStart(1);
}

void NameEditorGotFocus(WindowRoles<WeekGridRole, MailboxRole> w) {
  w.TxtName.ZOrder(vb::vbBringToFront);
  SetFlagWord(w, "");
}

}  // namespace vd
