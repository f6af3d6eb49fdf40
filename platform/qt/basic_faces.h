#pragma once
// The faces of the plain controls: labels, text boxes, check and option buttons, command buttons, frames, images,
// picture boxes and tab strips.

#include <memory>

#include "platform/qt/control_face.h"

namespace vb {
class Label;
class TextBox;
class CheckBox;
class OptionButton;
class CommandButton;
class Frame;
class Image;
class PictureBox;
class TabStrip;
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

}  // namespace vb::qt
