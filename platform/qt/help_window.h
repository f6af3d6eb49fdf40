#pragma once
// The help window: one window of our own that shows the help document (HTML) at a topic's anchor. It stays above
// the window that owns it and goes with it, yet takes input while its owner is disabled, as an owned window does.
// Esc and Ctrl+W close it.

#include <QPointer>
#include <QWidget>

class QTextBrowser;

namespace vb::qt {

class HelpWindow : public QWidget {
public:
  HelpWindow();

  // A new owner replaces the old; without one the window stands alone.
  void SetOwner(QWidget* owner);
  QWidget* Owner() const { return owner_; }

  // Shown, raised and active, with the document loaded and the anchor's topic brought into view.
  void ShowTopic(const QString& document, const QString& anchor);
  QTextBrowser* Browser() const { return browser_; }

private:
  void PlaceBesideOwner();
  QTextBrowser* browser_;
  QPointer<QWidget> owner_;
  QMetaObject::Connection ownerGone_;
  bool placed_ = false;
};

}  // namespace vb::qt
