#include "platform/qt/help_window.h"

#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/twips.h"
#include "platform/qt/window_owner.h"

namespace vb::qt {
namespace {
constexpr int WidthTwips = 7800;
constexpr int HeightTwips = 6900;
constexpr int OffsetTwips = 600;
}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName("HelpWindow");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(TwipsToPixelsX(WidthTwips), TwipsToPixelsY(HeightTwips));
  QObject::connect(browser_, &QTextBrowser::sourceChanged, this,
                   [this] { setWindowTitle(browser_->documentTitle()); });
  // Without a window manager there is no title bar to close it by: the keys a help viewer closes on.
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    QObject::connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
}

// Not a child widget: a disabled owner would disable it too. The window system keeps it above its transient parent.
void HelpWindow::SetOwner(QWidget* owner) {
  if (owner == owner_) return;
  QObject::disconnect(ownerGone_);
  owner_ = owner;
  KeepAboveOwner(*this, owner);
  if (owner) ownerGone_ = QObject::connect(owner, &QObject::destroyed, this, &QObject::deleteLater);
}

void HelpWindow::ShowTopic(const QString& document, const QString& anchor) {
  if (!placed_) PlaceBesideOwner();
  show();
  raise();
  activateWindow();
  const QUrl url = QUrl::fromLocalFile(document);
  if (browser_->source().adjusted(QUrl::RemoveFragment) != url) browser_->setSource(url);
  browser_->scrollToAnchor(anchor);
}

void HelpWindow::PlaceBesideOwner() {
  placed_ = true;
  if (!owner_) return;
  const QPoint corner = owner_->frameGeometry().topLeft();
  move(corner + QPoint(TwipsToPixelsX(OffsetTwips), TwipsToPixelsY(OffsetTwips)));
}

}  // namespace vb::qt
