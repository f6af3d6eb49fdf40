// The windows at the screen's DPI. CTest runs this start at 96, 120, 144 and 192 dots per inch (QT_FONT_DPI): one
// rule for every window, control and message box, twips per pixel from the screen's logical DPI, type in points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QTimer>

#include "app/window/options_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/qt/form_face.h"
#include "platform/qt/message_box.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/screenshot.h"

namespace vd::test {
namespace {

// Expected sizes at one DPI, from 1440 twips per inch. At 96 DPI a pixel is 1440 / 96 = 15 twips.
// The main window is then 12000 / 15 = 800 by 7050 / 15 = 470 pixels, a row is 240 / 15 = 16, and
// 8.25 points is 8.25 × 96 / 72 = 11 pixels.
struct AtDpi {
  double Dpi;
  double TwipsPerPixel;
  QSize Main, Options;  // 12000 x 7050 and 3375 x 3210 twips
  int RowHeight;        // 240 twips
  int CaptionPixels;    // 8.25 points
};
// Halves round up: at 120 DPI 7050 / 12 = 587.5 gives 588, and 8.25 × 120 / 72 = 13.75 gives 14.
// At 192 DPI 7050 / 7.5 = 940.
constexpr AtDpi Expected[] = {{96, 15, {800, 470}, {225, 214}, 16, 11},
                               {120, 12, {1000, 588}, {281, 268}, 20, 14},
                               {144, 10, {1200, 705}, {338, 321}, 24, 17},
                               {192, 7.5, {1600, 940}, {450, 428}, 32, 22}};

// Returns null for a DPI the table does not hold; the test then fails its ASSERT_NE.
const AtDpi* ExpectedAt(double dpi) {
  for (const AtDpi& e : Expected)
    if (e.Dpi == dpi) return &e;
  return nullptr;
}

// The font a message box shows its text in, read while it is shown and then answered.
QFont MessageBoxFont() {
  QFont font;
  // A zero-delay timer fires once the message box's modal loop is running. It reads the font and
  // accepts the box so ShowMessageBox returns. With no modal box the default QFont is returned.
  QTimer::singleShot(0, [&font] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    font = box->font();
    // A ratio of 1 means the box is laid out in screen pixels, not scaled afterwards.
    EXPECT_EQ(box->devicePixelRatioF(), 1.0);
    box->accept();
  });
  vb::qt::ShowMessageBox("The season file is not available.", vb::vbExclamation, "Vandreth");
  return font;
}

class WindowDpiTest : public SavedWeekTest {};

// The tabs as the strip shows them: each one's rectangle, and whether the strip had to add scroll buttons.
struct ShownTabs {
  std::vector<QRect> Rects;
  std::vector<QString> Texts;
  QRect Strip;
  bool Scrolls = false;
};

ShownTabs TabsOf(QWidget* widget) {
  ShownTabs shown;
  auto* bar = qobject_cast<QTabBar*>(widget);
  if (!bar) return shown;
  shown.Strip = bar->rect();
  for (int i = 0; i < bar->count(); ++i) {
    shown.Rects.push_back(bar->tabRect(i));
    shown.Texts.push_back(bar->tabText(i));
  }
  // The tab bar's own tool buttons are its scroll arrows; any visible one means the tabs did not
  // fit.
  for (auto* button : bar->findChildren<QToolButton*>()) shown.Scrolls |= button->isVisible();
  return shown;
}

TEST_F(WindowDpiTest, WindowsControlsAndTypeFollowTheScreensDpi) {
  const int asked = qEnvironmentVariableIntValue("QT_FONT_DPI");  // set by CTest
  // Unset gives 0, which is read as 96.
  const AtDpi* e = ExpectedAt(asked ? asked : 96);
  ASSERT_NE(e, nullptr) << "run at 96 or 144 DPI, not " << asked;
  EXPECT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), e->Dpi) << "the screen's DPI as the program sees it";
  StartOnSavedWeek();
  EXPECT_DOUBLE_EQ(vb::Screen.TwipsPerPixelX(), e->TwipsPerPixel);
  EXPECT_DOUBLE_EQ(vb::Screen.TwipsPerPixelY(), e->TwipsPerPixel);

  vb::qt::FormFace& main = Face(w);
  EXPECT_EQ(main.devicePixelRatioF(), 1.0) << "one pixel is one screen pixel";
  EXPECT_EQ(main.size(), e->Main);
  EXPECT_EQ(qobject_cast<QTableView*>(GridTable())->rowHeight(0), e->RowHeight);
  const QFont caption = WidgetOf(w.LblPlayer(1))->font();
  EXPECT_DOUBLE_EQ(caption.pointSizeF(), 8.25);
  EXPECT_EQ(QFontInfo(caption).pixelSize(), e->CaptionPixels);

  // Opens the Options window.
  w.MnuTool_Click(5);
  EXPECT_EQ(Face(w.options()).size(), e->Options);
  w.options().Hide();

  const QFont message = MessageBoxFont();
  // Pixels = points × DPI / 72, e.g. a 9-point font at 144 DPI gives 18 pixels.
  EXPECT_EQ(QFontInfo(message).pixelSize(), qRound(message.pointSizeF() * e->Dpi / 72)) << "its type in points too";
}

TEST_F(WindowDpiTest, TheOptionsWindowsFourTabsFitTheirStripWhole) {
  StartOnSavedWeek();
  w.MnuTool_Click(5);
  ASSERT_TRUE(w.options().Visible());
  QWidget* strip = WidgetOf(w.options().TabStrip1);
  ASSERT_NE(strip, nullptr);
  const ShownTabs tabs = TabsOf(strip);
  ASSERT_EQ(tabs.Rects.size(), 4u);
  EXPECT_FALSE(tabs.Scrolls) << "no scroll buttons cover the tabs";
  const QFontMetrics metrics(strip->font());
  for (std::size_t i = 0; i < tabs.Rects.size(); ++i) {
    SCOPED_TRACE(tabs.Texts[i].toStdString());
    EXPECT_TRUE(tabs.Strip.contains(tabs.Rects[i])) << "lies inside the strip";
    // The tab is at least as wide as its caption's advance in the strip's font.
    EXPECT_GE(tabs.Rects[i].width(), metrics.horizontalAdvance(tabs.Texts[i])) << "shows its caption whole";
  }
  // The file name carries the DPI, e.g. options_tabs_at_144_dpi.
  vb::test::SaveScreenshot(w.options(), "options_tabs_at_" + std::to_string(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX())) + "_dpi");
}

// A carried picture as it was drawn, for the 96-DPI screen.
QSize DrawnSize(const std::string& picture) {
  // A missing file gives an empty size, which the caller asserts against.
  return QImage(QString(VANDRETH_CARRIED_DIR) + "/" + QString::fromStdString(picture) + ".png").size();
}

// The icon a message box shows, read while it is shown and then answered.
QSize MessageBoxIconSize() {
  QSize size;
  QTimer::singleShot(0, [&size] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // The logical size, independent of the pixmap's own pixel ratio.
    size = box->iconPixmap().deviceIndependentSize().toSize();
    box->accept();
  });
  vb::qt::ShowMessageBox("The season file is not available.", vb::vbExclamation, "Vandreth");
  return size;
}

TEST_F(WindowDpiTest, PicturesGrowByTheDpiRuleOfTheWindows) {
  StartOnSavedWeek();
  // E.g. at 144 DPI the scale is 1.5, so a 24 × 22 picture grows to 36 × 33.
  const double scale = QGuiApplication::primaryScreen()->logicalDotsPerInchX() / 96;
  const auto grown = [scale](QSize drawn) { return QSize(qRound(drawn.width() * scale), qRound(drawn.height() * scale)); };
  const vb::CommandButton* buttons[] = {&w.CmdTool(0), &w.CmdList(0)};
  for (const vb::CommandButton* button : buttons) {
    SCOPED_TRACE(button->Picture());
    auto* face = qobject_cast<QPushButton*>(WidgetOf(*button));
    ASSERT_NE(face, nullptr);
    const QSize drawn = DrawnSize(button->Picture());
    ASSERT_FALSE(drawn.isEmpty());
    // The icon is grown by the scale but capped at the button's size.
    EXPECT_EQ(face->iconSize(), grown(drawn).boundedTo(face->size()));
  }
  w.MnuTool_Click(5);
  auto* folders = qobject_cast<QLabel*>(WidgetOf(w.options().ImgFolders));
  ASSERT_NE(folders, nullptr);
  EXPECT_EQ(folders->pixmap().size(), grown(DrawnSize("FolderLevels")));
  w.options().Hide();
  // The standard 32 × 32 message icon, e.g. 48 × 48 at 144 DPI.
  EXPECT_EQ(MessageBoxIconSize(), grown(QSize(32, 32)));
}

}  // namespace
}  // namespace vd::test
