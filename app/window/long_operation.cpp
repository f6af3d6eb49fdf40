#include "app/window/long_operation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/window/main_window.h"
#include "grid/week/week_grid_layout.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"

namespace vd {

namespace {

constexpr int StripWidth = 4750;
constexpr int StripHeight = 315;
constexpr vb::Color StripTextColor = 0x808080;
constexpr vb::Color StripBarColor = 0xB0B092;
constexpr float TextTop = 30;
constexpr float BarOverhang = 10;
// The cancel notice's box: wide enough to cover the players' count at its longest, and a little gap before the strip.
constexpr int NoticeWidth = 2800;
constexpr int NoticeGap = 60;

}  // namespace

void SetUpProgressStrip(FrmVandreth& main) {
  vb::PictureBox& strip = main.PicBar;
  strip.SetWidth(StripWidth);
  strip.SetHeight(StripHeight);
  strip.SetAutoRedraw(true);
  strip.SetBackColor(GridBackColor);
  strip.SetForeColor(StripTextColor);
  strip.SetFillColor(StripBarColor);
  vb::FontSpec font;
  font.Name = "DejaVu Sans";
  font.Size = 8.25;
  font.Bold = true;
  font.Underline = true;
  strip.SetFont(font);
  strip.SetVisible(false);

  // Never seen: it lies beyond the window's right edge.
  main.ProgBar.Move(main.Width() + 600, strip.Top(), 0, StripHeight);
  main.ProgBar.SetVisible(false);

  for (int i = main.LblFrm.UBound() + 1; i <= 2; ++i) main.LblFrm.Add(i).SetVisible(false);
  vb::Label& notice = main.LblFrm(1);
  notice.SetCaption(CancelNotice);
  notice.SetFont(font);
  notice.SetAlignment(1);
  // Against the strip's left end, over the players' count and the list's buttons, which wait while the work runs:
  // opaque, from the buttons' top, where its text stands level with the strip's, down to the strip's foot.
  notice.SetBackStyle(1);
  notice.SetBackColor(main.BackColor());
  const int top = main.FrmGrid.Top() + main.CmdList(2).Top();
  notice.Move(strip.Left() - NoticeGap - NoticeWidth, top, NoticeWidth, strip.Top() + StripHeight - top);
}

void ShowProgressStrip(const WindowRole& main) {
  main.PicBar.SetVisible(true);
  main.ProgBar.SetVisible(true);
}

void HideProgressStrip(const WindowRole& main) {
  main.ProgBar.SetVisible(false);
  main.PicBar.SetVisible(false);
}

void PutAwayProgressStrip(const WindowRole& main) {
  HideProgressStrip(main);
  vb::Pause(StepPauseSeconds);
  ClearProgressStrip(main);
}

// A box in the strip's back colour over all of it, in ordinary copy mode.
void ClearProgressStrip(const WindowRole& main) {
  vb::PictureBox& strip = main.PicBar;
  strip.Cls();
  const vb::Color fill = strip.FillColor();
  strip.SetDrawMode(vb::vbCopyPen);
  strip.SetFillColor(strip.BackColor());
  strip.Line(0, 0, static_cast<float>(strip.Width()), static_cast<float>(strip.Height()), strip.BackColor(), true, true);
  strip.SetFillColor(fill);
}

// The text first, then the bar over it in not-xor, so the covered part of the text shows inverted.
void DrawProgressStrip(const WindowRole& main, const std::string& text, float textX, int barWidth) {
  vb::PictureBox& strip = main.PicBar;
  ClearProgressStrip(main);
  strip.SetCurrentX(textX);
  strip.SetCurrentY(TextTop);
  strip.Print(text);
  if (barWidth <= 0) return;
  strip.SetDrawMode(vb::vbNotXorPen);
  strip.Line(-BarOverhang, -BarOverhang, static_cast<float>(barWidth), static_cast<float>(strip.Height()),
             strip.FillColor(), true, true);
  strip.SetDrawMode(vb::vbCopyPen);
}

bool BusyFlag(const WindowRole& main) { return main.PicBar.Visible(); }

LongOperation::LongOperation(WindowRoles<WeekGridRole, WindowRole> main, Setup setup)
    : main_(main), text_(std::move(setup.Text)), textX_(setup.TextX) {
  vb::Screen.SetMousePointer(vb::vbHourglass);
  if (setup.DisableMain) setup.AlsoDisable.insert(setup.AlsoDisable.begin(), &main_.MainForm());
  for (vb::Form* f : setup.AlsoDisable) {
    if (!f) continue;
    f->SetEnabled(false);
    disabled_.push_back(f);
  }
  // Esc must reach the cancel request although the window is disabled.
  previousHook_ = std::move(main_.CancelKeyHook);
  main_.CancelKeyHook = [&runState = main_.RunState] { runState = CancelRequested; };
  main_.RunState = Idle;
  if (setup.Steps > 0)
    stepWidth_ = static_cast<int>(std::lround(static_cast<double>(main_.PicBar.Width()) / setup.Steps));
  DrawProgressStrip(main_, text_, textX_, 0);
  ShowProgressStrip(main_);
  main_.SetCancelNoticeShown(true);
  vb::Pause(StepPauseSeconds);
}

LongOperation::~LongOperation() { End(); }

bool LongOperation::Cancelled() const { return main_.RunState == CancelRequested; }

double LongOperation::Fraction() const {
  const int width = main_.PicBar.Width();
  return width > 0 ? std::min(1.0, static_cast<double>(barWidth_) / width) : 0.0;
}

bool LongOperation::Step(int n, const std::optional<std::string>& text, bool pause) {
  if (text) text_ = *text;
  barWidth_ = n * stepWidth_;
  main_.ProgBar.SetWidth(barWidth_);
  DrawProgressStrip(main_, text_, textX_, barWidth_);
  if (pause) vb::Pause(StepPauseSeconds);
  return !Cancelled();
}

void LongOperation::End() noexcept {
  if (ended_) return;
  try {
    main_.SetCancelNoticeShown(false);
    PutAwayProgressStrip(main_);
  } catch (...) {
    // the strip is cosmetic; what follows must happen whatever it did
  }
  Release();
}

void LongOperation::Release() noexcept {
  if (ended_) return;
  ended_ = true;
  main_.ProgBar.SetWidth(0);
  vb::Screen.SetMousePointer(vb::vbDefault);
  for (vb::Form* f : disabled_) f->SetEnabled(true);
  main_.CancelKeyHook = std::move(previousHook_);
  main_.RunState = Idle;
}

}  // namespace vd
