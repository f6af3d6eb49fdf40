/*
 * FrmStats is the dialog that shows the season statistics list over the main window, which it
 * reaches through main_. The constructor makes it a fixed dialog, wires its events and lays out a
 * wrapping header label above the list. Clicking a line shows it in the header. Esc unloads the
 * form, and unloading re-enables, raises and focuses the main window. Print hands the list to the
 * main window's PrintStatsHook, and Copy writes the list as text through the main window's RhTxBx
 * buffer.
 */
#include "totals/stats_window.h"

#include "app/window/footer_text.h"
#include "app/window/help_topics.h"
#include "app/window/window_helpers.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {
namespace {

constexpr int WindowWidth = 4575;
constexpr int WindowHeight = 2925;
constexpr vb::Color RuleColor = 0x808080;
// A clicked line from this many blanks on is a separator: the header shows its title again.
constexpr long SeparatorBlanks = 5;
// The number of blanks before the title that CopiedText puts at the top of the copied text.
constexpr long CopyTitleBlanks = 21;
// The number of blanks before FooterText on the copied text's last line.
constexpr long CopyFooterBlanks = 17;

vb::FontSpec StatsFont(bool underline) {
  vb::FontSpec f;
  f.Name = "MS Sans Serif";
  f.Size = 8.25;
  f.Underline = underline;
  return f;
}

}  // namespace

FrmStats::FrmStats(WindowRoles<WeekGridRole, MailboxRole, WindowRole, WindowHooksRole> main)
    : vb::Form("FrmStats"), main_(main) {
  SetCaption("Stats");
  SetBorderStyle(vb::vbFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  // KeyPreview lets Form_KeyDown see Esc and F1 before the list handles them.
  SetKeyPreview(true);
  SetFont(StatsFont(false));
  // Above the disabled main window even after F1 drops its topmost place, so it never hides behind it.
  SetOwner(&main.MainForm());
  Move(0, 0, WindowWidth, WindowHeight);
  PlaceControls();
  UnloadEvent = [this](int& cancel) { Form_Unload(cancel); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  List1.Click = [this] { List1_Click(); };
  MnuCopy.Click = [this] { MnuCopy_Click(); };
  MnuPrint.Click = [this] { MnuPrint_Click(); };
}

void FrmStats::PlaceControls() {
  FrameStats1.Move(60, -45, 4440, 2860);
  FrameStats1.SetCaption("");
  FrameStats.SetContainer(&FrameStats1);
  // FrameStats starts at the label's size and is resized to it on every List1_Click.
  FrameStats.Move(120, 240, 4185, 225);
  FrameStats.SetCaption("");
  FrameStats.SetBorderStyle(0);

  // The header keeps its width and grows downwards with a caption that wraps.
  LblStats.SetContainer(&FrameStats);
  LblStats.Move(0, 0, 4185, 225);
  LblStats.SetFont(StatsFont(false));
  LblStats.SetBackColor(GridBackColor);
  LblStats.SetForeColor(0);
  LblStats.SetBorderStyle(1);
  LblStats.SetWordWrap(true);
  LblStats.SetAutoSize(true);
  LblStats.SetCaption(StatsHeaderTitle);

  Line1.SetContainer(&FrameStats1);
  Line1.Move(180, 600, 4210 - 180, 15);
  Line1.SetBorderStyle(0);
  Line1.SetBackColor(RuleColor);

  List1.SetContainer(&FrameStats1);
  List1.Move(120, 720, 4185, 2010);
  List1.SetFont(StatsFont(true));
  List1.SetBackColor(GridBackColor);
  List1.SetForeColor(0);

  MnuPrint.SetCaption("&Print");
  MnuCopy.SetCaption("&Copy");
}

void FrmStats::ShowOverMain() {
  // The form moves to the main window's top-left corner, keeps its own size and is made topmost.
  Move(main_.Left(), main_.Top(), Width(), Height());
  SetCaption("Stats");
  MakeTopmost(*this);
}

void FrmStats::Form_Unload(int& /*Cancel*/) {
  // Unload never cancels: the main window is always re-enabled and raised, and its grid gets focus
  // only when the window is visible.
  main_.SetEnabled(true);
  main_.ZOrder(0);
  if (main_.Visible()) main_.FlexGrid.SetFocus();
}

void FrmStats::Form_KeyDown(int& KeyCode, int /*Shift*/) {
  if (KeyCode == vb::vbKeyEscape) Unload();
  else if (KeyCode == vb::vbKeyF1) OpenDialogHelp(*this, StatsHelpContext);
}

void FrmStats::List1_Click() {
  const std::string line = List1.Text();
  // A blank or separator line puts the footer line itself in the header when it is the footer, and
  // the title otherwise. Any other line is shown after one leading blank.
  if (line.empty() || vb::Left(line, SeparatorBlanks) == vb::Space(SeparatorBlanks))
    LblStats.SetCaption(vb::SameText(line, StatsListFooterLine()) ? line : StatsHeaderTitle);
  else
    LblStats.SetCaption(" " + line);
  // The label auto-sizes to its wrapped caption, and the frame follows it so the whole caption
  // stays visible.
  FrameStats.Move(FrameStats.Left(), FrameStats.Top(), LblStats.Width(), LblStats.Height());
}

std::string FrmStats::CopiedText() const {
  std::string text = vb::Space(CopyTitleBlanks) + "VANDRETH STATS";
  const std::string footer = StatsListFooterLine();
  for (int i = 0; i < List1.ListCount(); ++i) {
    const std::string line = List1.List(i);
    // Copying stops at the list's footer line; that line and everything after it are left out, and
    // the copy's own footer is added instead.
    if (vb::SameText(line, footer)) break;
    text += "\n" + line;
  }
  return text + "\n" + vb::Space(CopyFooterBlanks) + std::string(FooterText);
}

void FrmStats::MnuPrint_Click() {
  // Without a PrintStatsHook, Print does nothing.
  if (main_.PrintStatsHook) main_.PrintStatsHook(List1);
}

// Through the main window's text buffer, whose line breaks come out as CR LF: the clipboard gets LF alone.
void FrmStats::MnuCopy_Click() {
  try {
    vb::PicksTextBuffer& buffer = main_.RhTxBx;
    // The buffer is emptied before the new text is set, and then given its own text back before
    // the whole of it is selected.
    buffer.SetText("");
    buffer.SetText(CopiedText());
    buffer.SetText(buffer.Text());
    buffer.SetSelStart(0);
    buffer.SetSelLength(buffer.Length());
    vb::Clipboard.Clear();
    vb::Clipboard.SetText(vb::Replace(buffer.SelText(), "\r\n", "\n"));
  } catch (...) {
    // a copy that fails says nothing
  }
}

}  // namespace vd
