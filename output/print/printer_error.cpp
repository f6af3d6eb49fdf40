/*
 * Shows the printer-failure advice in an exclamation message box under the shared error title.
 */
#include "output/print/printer_error.h"

#include "platform/forms/services.h"

namespace vd {

void ShowPrinterError() {
  vb::MsgBox("Printer Error!\n\nTry printing again.\nIf problem persists restart Vandreth.", vb::vbExclamation,
             PrinterErrorTitle);
}

}  // namespace vd
