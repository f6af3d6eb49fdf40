/*
 * Converts between twips and pixels using the primary screen's logical DPI, which is read again on
 * each call. FollowScreenDpi keeps Qt's own scaling off unless the environment already sets it.
 */
#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace vb::qt {
namespace {
// If there is no screen, or its DPI is zero or less, 96 is used.
double Dpi(bool x) {
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return 96.0;
  double d = x ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
  return d > 0 ? d : 96.0;
}
}  // namespace

void FollowScreenDpi() {
  if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

double TwipsPerPixelX() { return 1440.0 / Dpi(true); }
double TwipsPerPixelY() { return 1440.0 / Dpi(false); }
// The result is rounded to the nearest pixel: at 96 DPI, 100 twips is 6.67 pixels, so 7.
int TwipsToPixelsX(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
int PixelsToTwipsX(int pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixelX())); }
int PixelsToTwipsY(int pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixelY())); }

}  // namespace vb::qt
