#pragma once
// A piece of work that takes more than a moment: the hourglass, its windows disabled, the progress strip with
// "Press Esc to Cancel", a short pause after each step in which window events run (Esc among them), and all of it
// put back when the work ends, is cancelled or fails.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/window/week_grid_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vb {
class Form;
}

namespace vd {

class FrmVandreth;

inline constexpr const char* CancelNotice = "Press Esc to Cancel";
inline constexpr double StepPauseSeconds = 0.1;

// Gives the strip, ProgBar and the status labels their look; run once by the main window.
void SetUpProgressStrip(FrmVandreth& main);

// The strip (PicBar) and its bar label ProgBar shown or hidden.
void ShowProgressStrip(const WindowRole& main);
void HideProgressStrip(const WindowRole& main);
// Hidden, a moment for the window to repaint, then wiped: how a strip left shown is put away.
void PutAwayProgressStrip(const WindowRole& main);

// The strip wiped to its back colour.
void ClearProgressStrip(const WindowRole& main);
// The strip wiped, the text printed at textX, then a bar barWidth twips wide over it (none when 0).
void DrawProgressStrip(const WindowRole& main, const std::string& text, float textX, int barWidth);

// BusyFlag: a long operation runs while the strip is shown.
bool BusyFlag(const WindowRole& main);

class LongOperation {
public:
  struct Setup {
    std::string Text;        // the status text
    float TextX = 0;         // where it is printed; each operation centres its own
    int Steps = 0;           // no steps: no bar is drawn
    bool DisableMain = true; // building the totals list leaves the main window enabled
    std::vector<vb::Form*> AlsoDisable;  // the picks window, when the work was started from it
  };

  // Starts the work and pauses once; Cancelled() tells whether Esc came meanwhile.
  LongOperation(WindowRoles<WeekGridRole, WindowRole> main, Setup setup);
  ~LongOperation();
  LongOperation(const LongOperation&) = delete;
  LongOperation& operator=(const LongOperation&) = delete;

  // Step n (from 1): the bar reaches n step widths, the text is printed again (a new one when given) and, unless
  // pause is false, events run for a moment. False when the user asked to cancel: the caller stops its work.
  bool Step(int n, const std::optional<std::string>& text = std::nullopt, bool pause = true);
  bool Cancelled() const;
  int StepWidth() const { return stepWidth_; }
  const std::string& Text() const { return text_; }
  // The share of the strip the bar covers, 0 to 1.
  double Fraction() const;

  // Later texts are printed at x (an operation that names each item after its own title).
  void SetTextX(float x) { textX_ = x; }

  // Ends now; the destructor ends it otherwise. Ending twice does nothing.
  void End() noexcept;
  // Ends with the strip and the notice left as the caller has put them: the pointer, the windows, Esc and
  // RunState go back. The statistics end so, since their last steps hide the strip in their own order.
  void Release() noexcept;

private:
  WindowRoles<WeekGridRole, WindowRole> main_;
  std::string text_;
  float textX_;
  int stepWidth_ = 0;
  int barWidth_ = 0;
  std::vector<vb::Form*> disabled_;
  std::function<void()> previousHook_;
  bool ended_ = false;
};

}  // namespace vd
