/*
 * Chooses and builds the face of a control from its run-time kind. A flex grid, when its view is
 * built in, gets a ForeignFace over a widget with a view of its own; every other control is tried
 * against each known kind in turn, and the first match makes the face. A control of no known kind
 * gets a hidden PlainFace. Every face is synced with all of its control's properties before it is
 * returned.
 */
#include "platform/qt/face_factory.h"

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"
#include "platform/qt/basic_faces.h"
#include "platform/qt/list_faces.h"

#if __has_include("platform/qt/flexgrid_view.h") && __has_include("platform/flexgrid/flex_grid.h")
#include "platform/flexgrid/flex_grid.h"
#include "platform/qt/flexgrid_view.h"
// The flex grid branch in CreateControlFace is compiled only when both of these headers exist.
#define VANDRETH_HAVE_GRID_VIEW 1
#endif

namespace vb::qt {
namespace {

// Kinds without a widget of their own (timers) keep an empty, hidden one.
class PlainFace : public ControlFace {
public:
  // Hidden when made and again at every sync, so no property change, Visible included, ever shows
  // it.
  PlainFace(vb::Control& c, QWidget* parent) : ControlFace(c, new QWidget(parent)) { Widget()->hide(); }

protected:
  void Sync(Property) override { Widget()->hide(); }
};

// A widget that follows the model through a view of its own.
class ForeignFace : public ControlFace {
public:
  // Passing false for attach leaves the model's changes to the widget's own view; detach is the
  // function that cuts that view off its control.
  ForeignFace(vb::Control& c, QWidget* w, void (*detach)(QWidget*)) : ControlFace(c, w, false), detach_(detach) {}
  // Retiring here, while the object is still a ForeignFace, lets any virtual call Retire makes
  // reach this class's CutOff rather than the base's.
  ~ForeignFace() override { Retire(); }

protected:
  // Nothing to sync: the widget's own view follows the model.
  void Sync(Property) override {}
  void CutOff() override {
    // Widget() is a QPointer, null once the widget is deleted, so detach only runs on a widget
    // that still exists.
    if (Widget()) detach_(Widget());
  }

private:
  void (*detach_)(QWidget*);
};

template <class T, class Make>
std::unique_ptr<ControlFace> Try(vb::Control& c, QWidget* parent, Make make) {
  // Null when the control is not a T, which lets the chain of tries move on to the next kind.
  if (auto* t = dynamic_cast<T*>(&c)) return make(*t, parent);
  return nullptr;
}

}  // namespace

std::unique_ptr<ControlFace> CreateControlFace(vb::Control& c, QWidget* parent) {
#ifdef VANDRETH_HAVE_GRID_VIEW
  if (auto* g = dynamic_cast<FlexGrid*>(&c)) return std::make_unique<ForeignFace>(c, CreateFlexGridView(*g, parent), DetachFlexGridView);
#endif
  std::unique_ptr<ControlFace> f;
  // Derived kinds before their bases: a file list box is a list box.
  (f = Try<DriveListBox>(c, parent, MakeDriveListFace)) || (f = Try<DirListBox>(c, parent, MakeDirListFace)) ||
      (f = Try<ListBox>(c, parent, MakeListBoxFace)) || (f = Try<ComboBox>(c, parent, MakeComboBoxFace)) ||
      (f = Try<Label>(c, parent, MakeLabelFace)) || (f = Try<TextBox>(c, parent, MakeTextBoxFace)) ||
      (f = Try<CheckBox>(c, parent, MakeCheckBoxFace)) || (f = Try<OptionButton>(c, parent, MakeOptionButtonFace)) ||
      (f = Try<CommandButton>(c, parent, MakeCommandButtonFace)) || (f = Try<Frame>(c, parent, MakeFrameFace)) ||
      (f = Try<Image>(c, parent, MakeImageFace)) || (f = Try<PictureBox>(c, parent, MakePictureBoxFace)) ||
      (f = Try<TabStrip>(c, parent, MakeTabStripFace));
  // No kind matched: the control keeps a hidden, empty widget.
  if (!f) f = std::make_unique<PlainFace>(c, parent);
  // The new widget takes the model's current state before the caller sees the face.
  f->SyncAll();
  return f;
}

}  // namespace vb::qt
