/*
 * Declares one maker per control kind, each building the face of that kind's widget under a parent
 * and handing it to the caller to own. CreateControlFace calls them, choosing by the control's
 * run-time kind.
 */
#pragma once
// The faces of each kind of control, made by CreateControlFace.

#include <memory>

#include "platform/qt/control_face.h"

namespace vb {
// The control classes are only taken by reference here, so forward declarations are enough.
class Label;
class TextBox;
class CheckBox;
class OptionButton;
class CommandButton;
class Frame;
class Image;
class PictureBox;
class TabStrip;
class ComboBox;
class ListBox;
class DriveListBox;
class DirListBox;
}  // namespace vb

namespace vb::qt {

std::unique_ptr<ControlFace> MakeLabelFace(Label& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeTextBoxFace(TextBox& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeCheckBoxFace(CheckBox& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeOptionButtonFace(OptionButton& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeCommandButtonFace(CommandButton& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeFrameFace(Frame& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeImageFace(Image& c, QWidget* parent);
std::unique_ptr<ControlFace> MakePictureBoxFace(PictureBox& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeTabStripFace(TabStrip& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeComboBoxFace(ComboBox& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeListBoxFace(ListBox& c, QWidget* parent);
// The drive and directory lists have makers of their own; CreateControlFace tries them before
// MakeListBoxFace, since each is also a ListBox.
std::unique_ptr<ControlFace> MakeDriveListFace(DriveListBox& c, QWidget* parent);
std::unique_ptr<ControlFace> MakeDirListFace(DirListBox& c, QWidget* parent);

}  // namespace vb::qt
