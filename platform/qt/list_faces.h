#pragma once
// The faces of the list controls: combo boxes, list boxes, and the drive and folder lists.

#include <memory>

#include "platform/qt/control_face.h"

namespace vb {
class ComboBox;
class ListBox;
class DriveListBox;
class DirListBox;
}  // namespace vb

namespace vb::qt {

std::unique_ptr<ControlFace> MakeComboBoxFace(ComboBox& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeListBoxFace(ListBox& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeDriveListFace(DriveListBox& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeDirListFace(DirListBox& c, QWidget* parent);

}  // namespace vb::qt
