#pragma once
// Twips (1/1440 inch) to the screen's pixels and back, at the screen's real dots per inch.

namespace vb::qt {

// Run before the application object is made: one pixel stays one screen pixel (Qt scales nothing of its own), so
// every window, control and message box follows the one rule of twips per pixel from the screen's logical DPI,
// with fonts in points. A scaling the user asked for in the environment is left as asked.
void FollowScreenDpi();

double TwipsPerPixelX();  // 15 at 96 DPI
double TwipsPerPixelY();
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);

}  // namespace vb::qt
