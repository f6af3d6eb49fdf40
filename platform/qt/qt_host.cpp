/*
 * Implements the host on Qt: dialogs parented to the active window, waiting and modal windows on
 * Qt's event loop, the screen's size and pointer, the clipboard, text measurement, showing and
 * hiding windows, pop-up menus, timers, help and links. Text measurement keeps two caches, the
 * metrics of the font last measured for heights and up to sixteen fonts' character advances for
 * widths; both start over whenever ProgramFontsLoaded reports a different count. The screen
 * pointer lives in pointer_ and mouseIcon_, and every change goes through OverrideCursor so Qt's
 * cursor follows them.
 */
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDateTime>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/timer_control.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_face.h"
#include "platform/qt/handler_guard.h"
#include "platform/qt/help_window.h"
#include "platform/qt/menu_face.h"
#include "platform/qt/message_box.h"
#include "platform/qt/resources.h"
#include "platform/qt/twips.h"
#include "platform/shell/document_slot.h"
#include "platform/shell/help.h"

namespace vb::qt {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// File and folder dialogs return an empty string when cancelled, which becomes no choice.
std::optional<std::string> Chosen(const QString& s) {
  if (s.isEmpty()) return std::nullopt;
  return s.toStdString();
}

// The ticks last as long as this object: destroying it destroys t_ and stops them.
class QtTicker : public Ticker {
public:
  QtTicker(TimerControl& timer, int ms) {
    t_.setInterval(ms);
    // The lambda holds the timer control by reference, so that control must outlive its ticker;
    // each tick runs under Guarded with the timer's parent form.
    QObject::connect(&t_, &QTimer::timeout, [&timer] { Guarded(&timer.Parent(), [&] { timer.Tick(); }); });
    t_.start();
  }

private:
  QTimer t_;
};

}  // namespace

// Descriptions and patterns are taken in pairs, and a trailing description without patterns is
// dropped. A description already holding '(' is kept as is; otherwise its patterns, with ';'
// turned into spaces, are appended: "Pictures|*.png;*.bmp" gives "Pictures (*.png *.bmp)".
QString QtFilter(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    out << (parts[i].contains('(') ? parts[i] : parts[i] + " (" + patterns + ")");
  }
  return out.join(";;");
}

// help_ is a QPointer, so data() is null once the help window has been destroyed elsewhere, and
// deleting null does nothing.
QtHost::~QtHost() { delete help_.data(); }

int QtHost::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  return ShowMessageBox(prompt, buttons, title);
}

std::string QtHost::InputBox(const std::string& prompt, const std::string& title, const std::string& def) {
  bool ok = false;
  // A cancelled box returns an empty string, the same as an empty answer.
  QString t = QInputDialog::getText(QApplication::activeWindow(), Q(title), Q(prompt), QLineEdit::Normal, Q(def), &ok);
  return ok ? t.toStdString() : std::string();
}

void QtHost::Beep() { QApplication::beep(); }

std::optional<std::string> QtHost::OpenFileName(const FileDialogSpec& s) {
  // Without InitDir the dialog starts at FileName alone; otherwise at InitDir and FileName joined
  // by '/'.
  QString start = Q(s.InitDir.empty() ? s.FileName : s.InitDir + "/" + s.FileName);
  return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(s.Title), start, QtFilter(s.Filter)));
}

std::optional<std::string> QtHost::SaveFileName(const FileDialogSpec& s) {
  QString start = Q(s.InitDir.empty() ? s.FileName : s.InitDir + "/" + s.FileName);
  return Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(s.Title), start, QtFilter(s.Filter)));
}

std::optional<std::string> QtHost::ChooseFolder(const std::string& title, const std::string& start) {
  return Chosen(QFileDialog::getExistingDirectory(QApplication::activeWindow(), Q(title), Q(start)));
}

std::optional<FontSpec> QtHost::ChooseFont(const FontSpec& start) {
  bool ok = false;
  QFont f = QFontDialog::getFont(&ok, ToQFont(start), QApplication::activeWindow());
  if (!ok) return std::nullopt;
  return FromQFont(f);
}

std::optional<Color> QtHost::ChooseColor(Color start) {
  QColor c = QColorDialog::getColor(ToQColor(start), QApplication::activeWindow());
  // Qt returns an invalid colour when the dialog is cancelled.
  if (!c.isValid()) return std::nullopt;
  return FromQColor(c);
}

bool QtHost::ShowPrinter() {
  // The settings chosen are dropped with the local printer; only whether the dialog was accepted
  // is returned.
  QPrinter printer;
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
}

// The wait is measured by Qt's timer, not the time of day, so it ends on time across midnight.
void QtHost::Pause(double seconds) {
  QEventLoop loop;
  // The wait is clamped at zero milliseconds, and 1.5 seconds becomes 1500 ms; events keep being
  // processed while it lasts.
  QTimer::singleShot(std::max(0, static_cast<int>(seconds * 1000)), &loop, &QEventLoop::quit);
  loop.exec();
}

void QtHost::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

DateTime QtHost::Now() {
  QDateTime now = QDateTime::currentDateTime();
  QDate d = now.date();
  QTime t = now.time();
  return DateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

int QtHost::ScreenWidth() {
  QScreen* s = QGuiApplication::primaryScreen();
  // Without a primary screen the size falls back to 1024 × 768 pixels before conversion to twips.
  return PixelsToTwipsX(s ? s->geometry().width() : 1024);
}

int QtHost::ScreenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return PixelsToTwipsY(s ? s->geometry().height() : 768);
}

double QtHost::TwipsPerPixelX() { return qt::TwipsPerPixelX(); }
double QtHost::TwipsPerPixelY() { return qt::TwipsPerPixelY(); }

void QtHost::SetScreenMousePointer(int pointer) {
  // Setting the same pointer again does nothing, so the override stack never gains a second entry
  // for it.
  if (pointer == pointer_) return;
  // The previous pointer's entry is popped before the new one is pushed.
  if (pointer_ != vbDefault) QGuiApplication::restoreOverrideCursor();
  pointer_ = pointer;
  OverrideCursor();
}

void QtHost::SetScreenMouseIcon(const std::string& resource) {
  // A new icon is only stored unless the custom pointer is showing; then the cursor is replaced at
  // once.
  if (resource == mouseIcon_) return;
  mouseIcon_ = resource;
  if (pointer_ != vbCustom) return;
  QGuiApplication::restoreOverrideCursor();
  OverrideCursor();
}

// The screen's pointer stands on the stack of override cursors as one entry, none while it is the default. A
// custom pointer's hot spot is its picture's top left corner; without its picture it is the arrow.
void QtHost::OverrideCursor() {
  if (pointer_ == vbDefault) return;
  // Both hourglass pointers show Qt's wait cursor.
  if (pointer_ == vbHourglass || pointer_ == vbArrowHourglass) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return;
  }
  const QPixmap icon = pointer_ == vbCustom ? ResourcePixmap(mouseIcon_) : QPixmap();
  // Every other pointer, and a custom one whose picture is not found, shows the arrow.
  QGuiApplication::setOverrideCursor(icon.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(icon, 0, 0));
}

std::string QtHost::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }
void QtHost::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }

const QFontMetrics& QtHost::MetricsOf(const FontSpec& font) {
  // The metrics are rebuilt when the font changes or a program font has been loaded since, as a
  // load may change what the font's name resolves to.
  if (!metrics_ || font != metricsFont_ || ProgramFontsLoaded() != metricsLoads_) {
    metrics_.emplace(ToQFont(font));
    metricsFont_ = font;
    metricsLoads_ = ProgramFontsLoaded();
  }
  return *metrics_;
}

TextAdvances& QtHost::AdvancesOf(const FontSpec& font) {
  constexpr std::size_t MaxFonts = 16;
  // On reaching sixteen fonts the whole cache is cleared rather than one entry evicted.
  if (advancesLoads_ != ProgramFontsLoaded() || advances_.size() >= MaxFonts) {
    advances_.clear();
    advancesLoads_ = ProgramFontsLoaded();
  }
  for (auto& [kept, advances] : advances_)
    if (kept == font) return *advances;
  // Each TextAdvances sits behind a unique_ptr, so its address survives the vector growing and a
  // returned reference stays valid until the next clear.
  return *advances_.emplace_back(font, std::make_unique<TextAdvances>(ToQFont(font))).second;
}

int QtHost::TextWidth(const std::string& text, const FontSpec& font) {
  return PixelsToTwipsX(AdvancesOf(font).Width(text));
}

int QtHost::TextHeight(const std::string& text, const FontSpec& font) {
  // Lines are the newlines plus one: "a\nb" is two lines, and an empty text is one line high.
  int lines = static_cast<int>(Q(text).count('\n')) + 1;
  return PixelsToTwipsY(MetricsOf(font).height() * lines);
}

void QtHost::FormShown(Form& form, bool activate) { FormFace::Of(form).ShowWindow(activate); }

void QtHost::FormHidden(Form& form) {
  // A form that never had a face has nothing to hide.
  if (FormFace* f = FormFace::Find(form)) f->hide();
}

void QtHost::FormUnloaded(Form& form) {
  if (FormFace* f = FormFace::Find(form)) f->FormDestroyed();
}

// Runs the window's events until the window is hidden; the other windows take no input meanwhile.
void QtHost::RunModal(Form& form) {
  // Of gives the form a face when it has none yet.
  FormFace& face = FormFace::Of(form);
  face.setWindowModality(Qt::ApplicationModal);
  // The loop blocks for each event and ends as soon as a handler hides the form; a form already
  // hidden returns at once.
  if (form.Visible()) face.ShowWindow(true);
  while (form.Visible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

Menu* QtHost::PopupMenu(Form& form, Menu& menu, std::optional<float> x, std::optional<float> y, Menu* defaultItem) {
  QMenu popup;
  MenuActions actions;
  // FillMenu fills actions, mapping each QAction to its menu item, so the item chosen can be found
  // afterwards.
  FillMenu(&popup, menu, actions, nullptr);
  for (auto& [a, item] : actions)
    if (item == defaultItem) popup.setDefaultAction(a);
  // Without both coordinates the menu opens at the mouse; with them they are twips on the form's
  // canvas, truncated and converted to screen pixels.
  QPoint at = QCursor::pos();
  if (x && y) {
    FormFace& face = FormFace::Of(form);
    at = face.Canvas()->mapToGlobal(QPoint(TwipsToPixelsX(static_cast<int>(*x)), TwipsToPixelsY(static_cast<int>(*y))));
  }
  QAction* chosen = popup.exec(at);
  auto it = actions.find(chosen);
  // A dismissed menu gives a null action, which is not among actions, so null is returned.
  return it == actions.end() ? nullptr : it->second;
}

std::unique_ptr<Ticker> QtHost::StartTicker(TimerControl& timer, int intervalMs) {
  return std::make_unique<QtTicker>(timer, intervalMs);
}

HelpWindow* QtHost::ShownHelp() const { return static_cast<HelpWindow*>(help_.data()); }

void QtHost::ShowHelp(Form* owner, const std::string& document, long context) {
  // The window is created on first use, and again if the last one was destroyed, as the QPointer
  // is then null.
  if (!help_) help_ = new HelpWindow;
  HelpWindow* help = ShownHelp();
  // A null owner, or an owner without a face, leaves the window without an owner.
  help->SetOwner(owner ? FormFace::Find(*owner) : nullptr);
  help->ShowTopic(QString::fromStdString(document), QString::fromStdString(HelpAnchor(context)));
}

void QtHost::OpenUrl(const std::string& url) {
  try {
    // Any exception is swallowed.
    OpenDocument(url);
  } catch (...) {
    // no browser, no opener: the shell's open says nothing
  }
}

}  // namespace vb::qt
