/*
 * The constructor shows the hourglass if asked; the destructor always restores the default
 * pointer.
 */
#include "platform/forms/busy_pointer.h"

#include "platform/forms/services.h"

namespace vb {

BusyPointer::BusyPointer(bool hourglass) {
  if (hourglass) Screen.SetMousePointer(vbHourglass);
}

BusyPointer::~BusyPointer() { Screen.SetMousePointer(vbDefault); }

}  // namespace vb
