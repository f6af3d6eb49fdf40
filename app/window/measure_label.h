#pragma once
// The main window's MeasureLabel: the hidden auto-sized label whose width, with a text as its caption, is that text's
// width in the grid's cell font.

#include "app/window/mailbox_role.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"

namespace vd {

inline vb::Label& MeasureLabel(const MailboxRole& w) { return w.Label1(2); }

}  // namespace vd
