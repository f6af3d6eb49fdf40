// The Qt host's translations: message box flag words, file filters, fonts and text metrics in twips.
#include <QCursor>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTimer>
#include <chrono>
#include <QFontMetrics>

#include "platform/forms/constants.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/twips.h"
#include <gtest/gtest.h>

namespace vb::qt {
namespace {

// Checks the pure translations first: message box flags to answers, default index and Escape
// answer; filter strings to Qt filters; face names and FontSpecs to QFonts; and colour integers to
// and from QColor. It then checks the QtHost calls that act through Qt: Pause, text width in
// twips, the screen pointer and the clipboard. The font checks go through QFontInfo, so they also
// fail when a mapped face is not installed. The program-font test adds one mapping and expects the
// others to stay as they were.
TEST(MsgBoxFlags, GiveButtonsDefaultAndEscapeAnswer) {
  struct Case {
    int flags;
    std::vector<int> answers;
    int defaultIndex;
    int escape;
  } cases[] = {
      {vbOKOnly + vbInformation, {vbOK}, 0, vbOK},
      {vbOKCancel + vbExclamation, {vbOK, vbCancel}, 0, vbCancel},
      {vbAbortRetryIgnore + vbCritical + vbDefaultButton3, {vbAbort, vbRetry, vbIgnore}, 2, vbIgnore},
      {vbYesNoCancel + vbExclamation + vbDefaultButton2, {vbYes, vbNo, vbCancel}, 1, vbCancel},
      {vbYesNo + vbQuestion + vbDefaultButton2 + vbSystemModal, {vbYes, vbNo}, 1, vbNo},
      {vbRetryCancel + vbCritical, {vbRetry, vbCancel}, 0, vbCancel},
      {vbOKOnly + vbDefaultButton3, {vbOK}, 0, vbOK},
  };
  // The Escape answer is Cancel wherever a Cancel button exists, and otherwise the last button
  // (Ignore, No, or the lone OK). A default beyond the button count, as in the last case, falls
  // back to index 0.
  for (const auto& c : cases) {
    EXPECT_EQ(MsgBoxAnswers(c.flags), c.answers) << c.flags;
    EXPECT_EQ(MsgBoxDefault(c.flags), c.defaultIndex) << c.flags;
    EXPECT_EQ(MsgBoxEscapeAnswer(c.flags), c.escape) << c.flags;
  }
}

TEST(FileFilters, BecomeQtFilters) {
  // Each description|pattern pair becomes one entry joined by ';;'. As these cases show, a
  // description that already shows its pattern is left as it is, while a bare one gets its
  // semicolon-separated patterns appended in parentheses, separated by spaces.
  EXPECT_EQ(QtFilter("Text Files (*.txt)|*.txt|All Files (*.*)|*.*"), "Text Files (*.txt);;All Files (*.*)");
  EXPECT_EQ(QtFilter("Picks|*.txt;*.eml"), "Picks (*.txt *.eml)");
}

TEST(Fonts, WindowsFacesMapToFreeOnes) {
  EXPECT_EQ(MappedFamily("MS Sans Serif"), "DejaVu Sans");
  EXPECT_EQ(MappedFamily("Courier New"), "DejaVu Sans Mono");
  // A name with no mapping comes back unchanged.
  EXPECT_EQ(MappedFamily("Varsity"), "Varsity");
  // The printouts' faces take the free faces made to their metrics, and those are really there.
  const std::pair<const char*, const char*> metricTwins[] = {
      {"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"}, {"Arial narrow", "Liberation Sans Narrow"}};
  for (const auto& [windows, free] : metricTwins) {
    EXPECT_EQ(MappedFamily(windows), free);
    // QFontInfo reports the face actually resolved, not just the requested name.
    EXPECT_EQ(QFontInfo(ToQFont(FontSpec{windows, 9, true})).family(), free) << windows;
  }
  FontSpec f{"MS Sans Serif", 8.25, true, false, true};
  QFont q = ToQFont(f);
  EXPECT_TRUE(q.bold());
  EXPECT_TRUE(q.underline());
  // The point size stays fractional rather than being rounded.
  EXPECT_DOUBLE_EQ(q.pointSizeF(), 8.25);
}

// A file of the carried folder; appended in place, which g++ 12 does not mistake for an overflow.
std::string CarriedFontFile(const char* name) {
  std::string path = VANDRETH_CARRIED_DIR;
  path += '/';
  path += name;
  return path;
}

TEST(Fonts, AProgramFontStandsForItsModelName) {
  // A missing file gives an empty face name and leaves the mapping alone, as the next line checks.
  EXPECT_EQ(LoadProgramFont(CarriedFontFile("no such font.ttf"), "Varsity"), "");
  EXPECT_EQ(MappedFamily("Varsity"), "Varsity") << "a font that did not load changes no name";
  const QString face = LoadProgramFont(CarriedFontFile("varsity_1.ttf"), "Varsity");
  EXPECT_EQ(face, "League Spartan");
  // The lowercase name finds the mapping too, so lookup ignores case.
  EXPECT_EQ(MappedFamily("varsity"), face);
  EXPECT_EQ(QFontInfo(ToQFont(FontSpec{"Varsity", 27.75, true})).family(), face);
  // Mappings that existed before are unaffected by the added one.
  EXPECT_EQ(MappedFamily("MS Sans Serif"), "DejaVu Sans");
}

// Pause waits by a timer, not by the time of day, so a wait across midnight ends on time; meanwhile events run.
TEST(Pause, WaitsItsTimeOnTheSteadyClockWhileEventsRun) {
  QtHost host;
  bool ran = false;
  QTimer::singleShot(20, [&] { ran = true; });
  const auto start = std::chrono::steady_clock::now();
  // The argument is in seconds; the check below requires at least 95 ms, allowing timers a little
  // early firing.
  host.Pause(0.1);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(95));
  EXPECT_TRUE(ran) << "a timer due during the pause fired";
}

TEST(Colors, AreBlueGreenRed) {
  // The low byte is red: 0xC8D0D8 is red 0xD8, green 0xD0, blue 0xC8.
  EXPECT_EQ(ToQColor(0xC8D0D8), QColor(0xD8, 0xD0, 0xC8));
  EXPECT_EQ(FromQColor(QColor(0xD8, 0xD0, 0xC8)), 0xC8D0D8);
  // NoColor maps to an invalid QColor, not to black.
  EXPECT_FALSE(ToQColor(NoColor).isValid());
}

TEST(TextMetrics, AreTheFontsPixelsInTwips) {
  QtHost host;
  FontSpec f{"MS Sans Serif", 8.25};
  int px = QFontMetrics(ToQFont(f)).horizontalAdvance("  Tms: 2Pts: 2");
  // TextWidth is the Qt pixel advance converted by PixelsToTwipsX, and the next line shows that a
  // trailing blank still adds width.
  EXPECT_EQ(host.TextWidth("  Tms: 2Pts: 2", f), PixelsToTwipsX(px));
  EXPECT_GT(host.TextWidth("  Tms: 2Pts: 2 ", f), host.TextWidth("  Tms: 2Pts: 2", f));
  EXPECT_EQ(host.ScreenWidth() % 1, 0);
  EXPECT_GT(host.TwipsPerPixelX(), 0);
}

// The custom pointer shows its picture, the carried Click Winners pointer here, while it is the screen's pointer.
TEST(ScreenPointer, TheCustomPointerShowsItsPicture) {
  QtHost host;
  // The picture is set before switching to vbCustom, so the custom pointer has something to show;
  // a hot spot of (0, 0) is its top-left corner.
  host.SetScreenMouseIcon(VANDRETH_CARRIED_DIR "/winner_pointer.png");
  host.SetScreenMousePointer(vbCustom);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32));
  EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(0, 0));
  host.SetScreenMousePointer(vbHourglass);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  host.SetScreenMousePointer(vbDefault);
  // vbDefault removes the override cursor entirely instead of pushing a normal one.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no override is left behind";
}

TEST(Clipboard, CarriesText) {
  QtHost host;
  host.SetClipboardText("Bears 12\r\nJets 3");
  // The CR LF pair comes back as given.
  EXPECT_EQ(host.ClipboardText(), "Bears 12\r\nJets 3");
}

}  // namespace
}  // namespace vb::qt
