// The status strip as the week store uses it: shown and hidden with its hidden bar label, a status text, a bar.
#include <algorithm>

#include "app/main_window.h"
#include "platform/forms/constants.h"
#include "store/week_store_steps.h"

namespace vd::weekstore {

namespace {
constexpr float TextTop = 30;
constexpr float BarOverhang = 10;
}  // namespace

void ShowStrip(FrmVandreth& w) {
  w.PicBar.SetVisible(true);
  w.ProgBar.SetVisible(true);
}

void HideStrip(FrmVandreth& w) {
  w.ProgBar.SetVisible(false);
  w.PicBar.SetVisible(false);
}

void ClearStrip(FrmVandreth& w) {
  vb::PictureBox& strip = w.PicBar;
  strip.Cls();
  const vb::Color fill = strip.FillColor();
  strip.SetDrawMode(vb::vbCopyPen);
  strip.SetFillColor(strip.BackColor());
  strip.Line(0, 0, static_cast<float>(strip.Width()), static_cast<float>(strip.Height()), strip.BackColor(), true,
             true);
  strip.SetFillColor(fill);
}

void PrintOnStrip(FrmVandreth& w, const std::string& text, float x) {
  w.PicBar.SetCurrentX(x);
  w.PicBar.SetCurrentY(TextTop);
  w.PicBar.Print(text);
}

// The text first, then the bar over it in not-xor, so the part it covers shows inverted.
void DrawStrip(FrmVandreth& w, const std::string& text, float x, double share) {
  vb::PictureBox& strip = w.PicBar;
  const int bar = static_cast<int>(std::clamp(share, 0.0, 1.0) * strip.Width());
  w.ProgBar.SetWidth(bar);
  ClearStrip(w);
  PrintOnStrip(w, text, x);
  if (bar <= 0) return;
  strip.SetDrawMode(vb::vbNotXorPen);
  strip.Line(-BarOverhang, -BarOverhang, static_cast<float>(bar), static_cast<float>(strip.Height()),
             strip.FillColor(), true, true);
  strip.SetDrawMode(vb::vbCopyPen);
}

}  // namespace vd::weekstore
