#pragma once
// The face of a control chosen by its kind.

#include <memory>

#include "platform/qt/control_face.h"

namespace vb::qt {

// The face for a control of any kind (a plain widget for kinds without one, such as timers).
std::unique_ptr<ControlFace> CreateControlFace(vb::Control& control, QWidget* parent);

}  // namespace vb::qt
