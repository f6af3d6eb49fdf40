#include "platform/qt/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/qt/form_face.h"
#include "platform/qt/resources.h"
#include "platform/qt/window_owner.h"

namespace vb::qt {
namespace {

QMessageBox::Icon IconOf(int flags) {
  switch (flags & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QStyle::StandardPixmap StandardPixmapOf(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Critical: return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question: return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Warning: return QStyle::SP_MessageBoxWarning;
    default: return QStyle::SP_MessageBoxInformation;
  }
}

QString CaptionOf(int answer) {
  switch (answer) {
    case vbOK: return "OK";
    case vbCancel: return "Cancel";
    case vbAbort: return "&Abort";
    case vbRetry: return "&Retry";
    case vbIgnore: return "&Ignore";
    case vbYes: return "&Yes";
    case vbNo: return "&No";
    default: return "OK";
  }
}

QMessageBox::ButtonRole RoleOf(int answer) {
  switch (answer) {
    case vbOK:
    case vbRetry: return QMessageBox::AcceptRole;
    case vbYes: return QMessageBox::YesRole;
    case vbNo: return QMessageBox::NoRole;
    case vbCancel:
    case vbAbort: return QMessageBox::RejectRole;
    default: return QMessageBox::ActionRole;
  }
}

// The window a box speaks for: the modal window on top, else the program's active window, whose activation the
// window system may not have handed over yet (just after a dialog closed); else the window system's active one.
QWidget* SpokenFor() {
  for (const Form* form : {Form::TopModal(), Form::ActiveForm()}) {
    FormFace* face = form ? FormFace::Find(*form) : nullptr;
    if (face && face->isVisible()) return face;
  }
  return QApplication::activeWindow();
}

// A box as narrow as its text would have the window manager cut its title short. The title bar holds the title in
// its own font beside a few buttons about as wide as the bar is high, and the window's icon.
constexpr int TitleBarButtons = 5;

int WidthForTitle(const QString& title, const QWidget& box) {
  const QFontMetrics titleFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  const int styled = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int bar = std::max(titleFont.height() * 3 / 2, styled);
  return titleFont.horizontalAdvance(title) + TitleBarButtons * bar;
}

// The box lays itself out to its layout's least width, which this row holds open.
void WidenForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  grid->addItem(new QSpacerItem(WidthForTitle(box.windowTitle(), box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

std::vector<int> MsgBoxAnswers(int flags) {
  switch (flags & 0x7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

int MsgBoxDefault(int flags) {
  int d = (flags & 0x300) >> 8;
  return std::min<int>(d, static_cast<int>(MsgBoxAnswers(flags).size()) - 1);
}

int MsgBoxEscapeAnswer(int flags) {
  auto a = MsgBoxAnswers(flags);
  if (std::find(a.begin(), a.end(), vbCancel) != a.end()) return vbCancel;
  if (a.size() == 1) return a[0];
  return a.back();
}

int ShowMessageBox(const std::string& prompt, int flags, const std::string& title) {
  QMessageBox box(IconOf(flags), QString::fromStdString(title), QString::fromStdString(prompt));
  // Kept above that window, and so opened centred over it, but not its child: a window unloaded while the box is
  // up would take the box with it.
  if (QWidget* owner = SpokenFor()) KeepAboveOwner(box, owner);
  auto answers = MsgBoxAnswers(flags);
  std::vector<QAbstractButton*> buttons;
  for (int a : answers) buttons.push_back(box.addButton(CaptionOf(a), RoleOf(a)));
  box.setDefaultButton(static_cast<QPushButton*>(buttons[MsgBoxDefault(flags)]));
  // The style's icon keeps its 96-DPI size; it grows by the rule the pictures grow by.
  if (const QSize drawn = box.iconPixmap().deviceIndependentSize().toSize(); !drawn.isEmpty()) {
    const QIcon icon = box.style()->standardIcon(StandardPixmapOf(box.icon()), nullptr, &box);
    const QSize grown(qRound(drawn.width() * PictureScale()), qRound(drawn.height() * PictureScale()));
    // Drawn from the icon's largest picture, so that it shrinks to the size rather than growing blurred.
    box.setIconPixmap(icon.pixmap(QSize(256, 256), 1.0).scaled(grown, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  if (flags & vbSystemModal) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  WidenForTitle(box);
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return answers[i];
  return MsgBoxEscapeAnswer(flags);
}

}  // namespace vb::qt
