#pragma once
// The run both workbook styles share: the picks windows closed, the macro question, the save of a changed week,
// the progress strip with its five set-up steps, the layout pass, protection, and the new file put in place of
// the old one only once it is complete; Esc or a failure leaves the old workbook whole.

namespace vd {

class FrmVandreth;
struct WeekStateRole;
class WorkbookStyle;

void RunWorkbookFrame(FrmVandreth& w, WorkbookStyle& style);

// Macro (ChkOpt(8)): written, it is stored at once.
void SetMacroOption(WeekStateRole& w, int value);

}  // namespace vd
