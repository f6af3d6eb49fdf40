#pragma once
// Twips (1/1440 inch) to the screen's pixels and back, at the screen's real dots per inch.

namespace vb::qt {

double TwipsPerPixelX();  // 15 at 96 DPI
double TwipsPerPixelY();
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);

}  // namespace vb::qt
