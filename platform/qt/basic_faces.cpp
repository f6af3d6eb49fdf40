/*
 * Builds the Qt widget for each plain control and keeps it in step with the model. Each face's
 * Sync copies the properties a Property names, and All or Design copies them all. The widget's
 * signals hand user actions to the model through Guarded, with the control's parent. The handlers
 * do nothing while Syncing() holds, so the widget updates a face makes itself are not taken for
 * user actions. ToggleFace serves both check boxes and option buttons, PictureCanvas paints a
 * picture box's drawings, and FittingTabBar shrinks tab padding to fit the strip.
 */
#include "platform/qt/basic_faces.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QStringList>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <algorithm>
#include <type_traits>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_input.h"
#include "platform/qt/draw_op_painter.h"
#include "platform/qt/fonts.h"
#include "platform/qt/handler_guard.h"
#include "platform/qt/resources.h"
#include "platform/qt/twips.h"

namespace vb::qt {
namespace {

// Model strings are read as UTF-8, as QString::fromStdString takes them.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Right and centre map to Qt's; any other value reads as left. Text always hangs from the top.
Qt::Alignment AlignmentOf(int a) {
  Qt::Alignment h = a == vbRightJustify ? Qt::AlignRight : a == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  return h | Qt::AlignTop;
}

// Shows a label as a QLabel whose caption has its & markers dropped by PlainCaption.
class LabelFace : public ControlFace {
public:
  LabelFace(Label& c, QWidget* parent) : ControlFace(c, new QLabel(parent)), m_(c) {
    // A bordered label's text starts right inside its border; Qt would indent it by a letter, cutting the last line.
    static_cast<QLabel*>(Widget())->setIndent(0);
  }
  bool WantsMouseClicks() const override { return true; }

protected:
  void Sync(Property p) override {
    auto* w = static_cast<QLabel*>(Widget());
    bool all = p == Property::All || p == Property::Design;
    if (all || p == Property::Caption) w->setText(PlainCaption(m_.Caption()));
    if (all || p == Property::Alignment) w->setAlignment(AlignmentOf(m_.Alignment()));
    // BackStyle 1 fills the background; any other value leaves the label see-through over its
    // container.
    if (all || p == Property::BackStyle) w->setAutoFillBackground(m_.BackStyle() == 1);
    // Any nonzero BorderStyle draws a plain box.
    if (all || p == Property::BorderStyle) w->setFrameStyle(m_.BorderStyle() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    // A caption with a line break turns wrapping on whatever WordWrap says. The rule depends on
    // the text, so every Caption change checks it again.
    if (all || p == Property::WordWrap || p == Property::Caption) w->setWordWrap(m_.WordWrap() || m_.Caption().find('\n') != std::string::npos);
  }

private:
  Label& m_;
};

// Shows a text box as a one-line QLineEdit.
class TextBoxFace : public ControlFace {
public:
  TextBoxFace(TextBox& c, QWidget* parent) : ControlFace(c, new QLineEdit(parent)), m_(c) {
    auto* w = static_cast<QLineEdit*>(Widget());
    // The caret moved by the widget (arrows, mouse) is only recorded: the model raises no event for it.
    QObject::connect(w, &QLineEdit::selectionChanged, w, [this] { TakeSelection(); });
    QObject::connect(w, &QLineEdit::cursorPositionChanged, w, [this] { TakeSelection(); });
    // Typing goes through the model; what else edits the widget (pasting) is handed over as a new text.
    QObject::connect(w, &QLineEdit::textEdited, w, [this](const QString& t) {
      if (!Syncing()) Guarded(&m_.Parent(), [&] { m_.SetText(t.toStdString()); });
    });
  }
  bool WantsMouseClicks() const override { return true; }
  bool ActsOnClicks() const override { return true; }

protected:
  void Sync(Property p) override {
    auto* w = static_cast<QLineEdit*>(Widget());
    bool all = p == Property::All || p == Property::Design;
    // The text is written only when it differs, so an unchanged widget keeps its undo history. The
    // selection is set after the text because setText moves the caret to the end.
    if ((all || p == Property::Text) && w->text().toStdString() != m_.Text()) w->setText(Q(m_.Text()));
    if (all || p == Property::Text || p == Property::Selection) {
      // A zero length puts the caret at SelStart with nothing selected.
      if (m_.SelLength() > 0) w->setSelection(m_.SelStart(), m_.SelLength());
      else w->setCursorPosition(m_.SelStart());
    }
    // A MaxLength of 0 or less means no limit, given as 32767 characters, QLineEdit's own default.
    if (all || p == Property::MaxLength) w->setMaxLength(m_.MaxLength() > 0 ? m_.MaxLength() : 32767);
    if (all || p == Property::Locked) w->setReadOnly(m_.Locked());
    // Any password character hides the text; Qt draws its own mask character, not the one given.
    if (all || p == Property::PasswordChar) w->setEchoMode(m_.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
    // Only the horizontal part applies: AlignTop is cleared so the edit keeps its own vertical
    // placement.
    if (all || p == Property::Alignment) w->setAlignment(AlignmentOf(m_.Alignment()) & ~Qt::AlignTop);
    if (all || p == Property::BorderStyle) w->setFrame(m_.BorderStyle() != 0);
  }

private:
  // Reads the selection, or the caret as a zero-length one, and writes it to the model only when
  // it differs. The Guard keeps the Sync that the model's setters set off from running this again.
  // Example: selecting "bc" in "abcd" gives start 1, length 2.
  void TakeSelection() {
    if (Syncing()) return;
    auto* w = static_cast<QLineEdit*>(Widget());
    int start = w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
    int length = w->hasSelectedText() ? static_cast<int>(w->selectedText().size()) : 0;
    if (start == m_.SelStart() && length == m_.SelLength()) return;
    Guard g(*this);
    Guarded(&m_.Parent(), [&] {
      m_.SetSelStart(start);
      m_.SetSelLength(length);
    });
  }
  TextBox& m_;
};

// A caption too wide for one line breaks at blanks when the control is tall enough for more lines, as the
// classic controls wrap their captions.
QString WrappedCaption(const QString& caption, const QWidget& w) {
  QFontMetrics fm(w.font());
  // The indicator is taken as one line high plus 8 pixels of spacing; the caption gets the rest of
  // the width.
  const int indicator = fm.height() + 8;
  const int room = w.width() - indicator;
  // The caption stays whole when there is no room, the control is under two lines high, or it
  // already fits. Example: a 100 pixel wide box with 16 pixel lines leaves room 100 - 24 = 76.
  if (room <= 0 || w.height() < 2 * fm.height() || fm.horizontalAdvance(caption) <= room) return caption;
  QStringList lines;
  QString line;
  for (const QString& word : caption.split(' ')) {
    QString candidate = line.isEmpty() ? word : line + ' ' + word;
    // A word is never split: a word wider than the room still sits alone on its line, and the
    // first word of a line never breaks before itself.
    if (!line.isEmpty() && fm.horizontalAdvance(candidate) > room) {
      lines << line;
      line = word;
    } else {
      line = candidate;
    }
  }
  lines << line;
  return lines.join('\n');
}

// Check boxes and option buttons: the widget's own toggle is overruled by the model's value after the click. Like
// frames, they paint their back colour over whatever lies under them.
template <class M, class W>
class ToggleFace : public ControlFace {
public:
  ToggleFace(M& c, QWidget* parent) : ControlFace(c, new W(parent)), m_(c) {
    auto* w = static_cast<W*>(ControlFace::Widget());
    w->setBackgroundRole(QPalette::Window);
    w->setAutoFillBackground(true);
    // Check boxes take three states so that Value 2 can show as greyed. Option buttons are not
    // made exclusive, which leaves the model to choose which one is on.
    if constexpr (std::is_same_v<W, QCheckBox>) w->setTristate(true);
    else w->setAutoExclusive(false);
    // The click goes to the model first, then Value is synced back, overruling whatever state Qt
    // toggled to.
    QObject::connect(w, &QAbstractButton::clicked, w, [this] {
      if (Syncing()) return;
      Guarded(&m_.Parent(), [&] { UserClick(m_); });
      PropertyChanged(Property::Value);
    });
  }
  // An option has a double click; a check box takes the second press as another click.
  bool WantsDoubleClicks() const override { return std::is_same_v<W, QRadioButton>; }

protected:
  void Sync(Property p) override {
    auto* w = static_cast<W*>(ControlFace::Widget());
    bool all = p == Property::All || p == Property::Design;
    // Geometry and Font rewrap too, since the breaks depend on the widget's width and font.
    // SyncCommon has already applied them by the time this runs.
    if (all || p == Property::Caption || p == Property::Geometry || p == Property::Font) w->setText(WrappedCaption(Q(m_.Caption()), *w));
    if (all || p == Property::Value) {
      // Value 1 checks, 2 greys, and anything else clears.
      if constexpr (std::is_same_v<W, QCheckBox>)
        w->setCheckState(m_.Value() == 1 ? Qt::Checked : m_.Value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
      else w->setChecked(m_.Value());
    }
  }

private:
  M& m_;
};

class CommandButtonFace : public ControlFace {
public:
  CommandButtonFace(CommandButton& c, QWidget* parent) : ControlFace(c, new QPushButton(parent)), m_(c) {
    auto* w = static_cast<QPushButton*>(Widget());
    // Kept off so that focus does not make the button the default; only the model's Default
    // property does.
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, w, [this] {
      if (!Syncing()) Guarded(&m_.Parent(), [&] { UserClick(m_); });
    });
  }

protected:
  void Sync(Property p) override {
    auto* w = static_cast<QPushButton*>(Widget());
    bool all = p == Property::All || p == Property::Design;
    if (all || p == Property::Caption) w->setText(Q(m_.Caption()));
    // The picture is fitted again on Geometry: boundedTo keeps each side of the icon at most the
    // button's. A null pixmap gives an empty icon and clears it.
    if (all || p == Property::Picture || p == Property::Geometry) {
      QPixmap pix = ResourcePixmap(m_.Picture());
      w->setIcon(QIcon(pix));
      if (!pix.isNull()) w->setIconSize(pix.size().boundedTo(w->size()));
    }
    if (all || p == Property::Default) w->setDefault(m_.Default());
  }

private:
  CommandButton& m_;
};

class FrameFace : public ControlFace {
public:
  FrameFace(Frame& c, QWidget* parent) : ControlFace(c, new QGroupBox(parent)), m_(c) {
    Widget()->setAutoFillBackground(true);
  }
  bool WantsMouseClicks() const override { return true; }

protected:
  void Sync(Property p) override {
    auto* w = static_cast<QGroupBox*>(Widget());
    if (p == Property::All || p == Property::Design || p == Property::Caption) w->setTitle(PlainCaption(m_.Caption()));
    // BorderStyle 0 draws the frame flat, without its box.
    if (p == Property::All || p == Property::BorderStyle) w->setFlat(m_.BorderStyle() == 0);
  }

private:
  Frame& m_;
};

class ImageFace : public ControlFace {
public:
  ImageFace(Image& c, QWidget* parent) : ControlFace(c, new QLabel(parent)), m_(c) {}
  bool WantsMouseClicks() const override { return true; }

protected:
  void Sync(Property p) override {
    auto* w = static_cast<QLabel*>(Widget());
    if (p == Property::All || p == Property::Design || p == Property::Picture) w->setPixmap(ResourcePixmap(m_.Picture()));
    // Stretch scales the picture to the control; otherwise it shows at its own size.
    if (p == Property::All || p == Property::Design || p == Property::Stretch) w->setScaledContents(m_.Stretch());
  }

private:
  Image& m_;
};

// Paints the picture box's drawings, in twips within it; not-XOR boxes invert what lies under them.
class PictureCanvas : public QWidget {
public:
  PictureCanvas(PictureBox& m, QWidget* parent) : QWidget(parent), m_(m) { setAutoFillBackground(true); }

protected:
  // The picture goes first, then the drawings over it, then the border on top of both.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPixmap pix = ResourcePixmap(m_.Picture());
    if (!pix.isNull()) p.drawPixmap(0, 0, pix);
    // Drawings are in twips; scaling by pixels per twip puts them in widget pixels. Example: with
    // TwipsPerPixelX at 15, x = 1500 twips lands at pixel 100.
    PaintDrawOps(p, m_.Drawing(), QTransform::fromScale(1 / TwipsPerPixelX(), 1 / TwipsPerPixelY()));
    // The rectangle is inset at the right and bottom so that the border's last column and row fall
    // inside the widget.
    if (m_.BorderStyle()) p.drawRect(rect().adjusted(0, 0, -1, -1));
  }

private:
  PictureBox& m_;
};

class PictureBoxFace : public ControlFace {
public:
  PictureBoxFace(PictureBox& c, QWidget* parent) : ControlFace(c, new PictureCanvas(c, parent)) {}
  bool WantsMouseClicks() const override { return true; }

protected:
  // The face keeps no copy of any property: every change repaints, and paintEvent reads the model
  // afresh.
  void Sync(Property) override { Widget()->update(); }
};

// The style's tab padding is whole pixels while the type grows by the DPI: where the tabs' hints overrun the strip,
// the padding shrinks so that every caption shows whole and no scroll button covers a tab.
class FittingTabBar : public QTabBar {
public:
  using QTabBar::QTabBar;

protected:
  // Sums every tab's hint and caption width. When the tabs fit the strip, or there is no padding
  // to give up, Qt's hint stands.
  QSize tabSizeHint(int index) const override {
    QSize hint = QTabBar::tabSizeHint(index);
    int wanted = 0, texts = 0;
    for (int i = 0; i < count(); ++i) {
      wanted += QTabBar::tabSizeHint(i).width();
      texts += CaptionWidth(i);
    }
    if (wanted <= width() || wanted <= texts) return hint;
    // Padding is whatever Qt's hint adds to the caption's width.
    const int padding = hint.width() - CaptionWidth(index);
    // Only padding is shared out: each tab keeps its whole caption and gets padding in proportion
    // to the room left after all captions. Example: captions 300, hints 400, strip 350 give a
    // share of 0.5, so a tab with 20 pixels of padding keeps 10. With less room than the captions,
    // the share is 0 and tabs shrink to their captions.
    const double share = static_cast<double>(std::max(width() - texts, 0)) / (wanted - texts);
    hint.setWidth(CaptionWidth(index) + static_cast<int>(padding * share));
    return hint;
  }

private:
  // Measured in the bar's own font, the one its tabs are drawn in.
  int CaptionWidth(int i) const { return fontMetrics().horizontalAdvance(tabText(i)); }
};

class TabStripFace : public ControlFace {
public:
  TabStripFace(TabStrip& c, QWidget* parent) : ControlFace(c, new FittingTabBar(parent)), m_(c) {
    auto* w = static_cast<QTabBar*>(Widget());
    w->setDrawBase(true);
    // No scroll buttons and no eliding, so the tabs' width comes only from FittingTabBar's hints.
    w->setUsesScrollButtons(false);
    w->setElideMode(Qt::ElideNone);
    QObject::connect(w, &QTabBar::currentChanged, w, [this](int i) {
      // A negative index, sent when the bar has no tab left, is no selection.
      if (Syncing() || i < 0) return;
      Guarded(&m_.Parent(), [&] { UserSelectTab(m_, i); });
      // Synced back afterwards so the bar shows whichever tab the model kept.
      PropertyChanged(Property::SelectedItem);
    });
  }

protected:
  void Sync(Property p) override {
    auto* w = static_cast<QTabBar*>(Widget());
    bool all = p == Property::All || p == Property::Design;
    if (all || p == Property::Tabs) {
      while (w->count() > m_.TabCount()) w->removeTab(w->count() - 1);
      for (int i = 0; i < m_.TabCount(); ++i) {
        if (i >= w->count()) w->addTab(QString());
        w->setTabText(i, Q(m_.TabCaption(i)));
      }
    }
    // Reselects after a Tabs change too, so adding or removing tabs leaves the bar on the model's
    // item.
    if (all || p == Property::Tabs || p == Property::SelectedItem) w->setCurrentIndex(m_.SelectedItem());
  }

private:
  TabStrip& m_;
};

}  // namespace

// Each factory hands its face to the caller; the face's widget is made as a child of parent.
std::unique_ptr<ControlFace> MakeLabelFace(Label& c, QWidget* parent) { return std::make_unique<LabelFace>(c, parent); }
std::unique_ptr<ControlFace> MakeTextBoxFace(TextBox& c, QWidget* parent) {
  return std::make_unique<TextBoxFace>(c, parent);
}
std::unique_ptr<ControlFace> MakeCheckBoxFace(CheckBox& c, QWidget* parent) {
  return std::make_unique<ToggleFace<CheckBox, QCheckBox>>(c, parent);
}
std::unique_ptr<ControlFace> MakeOptionButtonFace(OptionButton& c, QWidget* parent) {
  return std::make_unique<ToggleFace<OptionButton, QRadioButton>>(c, parent);
}
std::unique_ptr<ControlFace> MakeCommandButtonFace(CommandButton& c, QWidget* parent) {
  return std::make_unique<CommandButtonFace>(c, parent);
}
std::unique_ptr<ControlFace> MakeFrameFace(Frame& c, QWidget* parent) { return std::make_unique<FrameFace>(c, parent); }
std::unique_ptr<ControlFace> MakeImageFace(Image& c, QWidget* parent) { return std::make_unique<ImageFace>(c, parent); }
std::unique_ptr<ControlFace> MakePictureBoxFace(PictureBox& c, QWidget* parent) {
  return std::make_unique<PictureBoxFace>(c, parent);
}
std::unique_ptr<ControlFace> MakeTabStripFace(TabStrip& c, QWidget* parent) {
  return std::make_unique<TabStripFace>(c, parent);
}

}  // namespace vb::qt
