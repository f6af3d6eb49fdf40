#pragma once
// The Qt face of the flex grid: a table view that paints the grid model and hands the user's
// mouse, keys and file drops to the model's user actions.

class QWidget;

namespace vb {
class FlexGrid;
}

namespace vb::qt {

// Creates the face and attaches it to the grid; the widget lives as long as its Qt parent
// (or until deleted) and detaches itself then. Its table view is the child named "FlexGridTable".
QWidget* CreateFlexGridView(FlexGrid& grid, QWidget* parent);
// Cuts the face off its grid: from now on it hears and tells the grid nothing and may outlive it.
void DetachFlexGridView(QWidget* view);

}  // namespace vb::qt
