/*
 * Builds the Options window's controls once and gives each its caption and starting value. The
 * window is sized and given its font first, then the tab strip, and then four overlapping page
 * frames under the tabs. Each page is filled in turn, with its controls placed inside it. The
 * check boxes go into ChkOpt at their table index, so `Box()` finds them later. The Close button
 * and two hidden tip frames follow. A final pass sets the dialog font on every control, leaving
 * out the two underlined labels, and gives the tab strip a smaller size.
 */
#include "app/window/options_window_layout.h"

#include "app/window/options_window.h"
#include "platform/forms/constants.h"

namespace vd {
namespace {

constexpr vb::Color OrderLabelColor = 0x008000;  // green
constexpr vb::Color HeadingColor = 0x000080;     // dark red
constexpr vb::Color TipBackColor = 0xE1FFFF;     // tool-tip yellow

// Each call returns a fresh spec, so a caller can change a copy (underline, size) without touching
// the others.
vb::FontSpec DialogFont() {
  vb::FontSpec f;
  f.Name = "DejaVu Sans Condensed";
  f.Size = 7.5;
  return f;
}

// Sets the container before the position, and returns the control so that a caption can be chained
// onto the same line.
template <class T>
T& Place(T& c, vb::Control* container, int left, int top, int width, int height) {
  c.SetContainer(container);
  c.Move(left, top, width, height);
  return c;
}

}  // namespace

void PlaceOptionsWindowControls(FrmOptions& f) {
  f.Move(0, 0, 3375, 3210);
  f.SetFont(DialogFont());

  // The tab strip carries two tabs as designed; the window's load adds the others.
  f.TabStrip1.Move(60, 60, 3255, 2520);
  f.TabStrip1.AddTab("Tab1");
  f.TabStrip1.AddTab("Tab2");

  // One page frame per tab, under the tabs.
  for (int page : {1, 2, 5, 6}) Place(f.FrmOpt.Add(page), nullptr, 60, 390, 3255, 2190).SetCaption("");

  // General.
  vb::Frame& general = f.FrmOpt(1);
  // Frame 0 sits inside the General page and holds the two tie-breaker buttons, which are placed
  // relative to it.
  Place(f.FrmOpt.Add(0), &general, 120, 60, 3015, 555).SetCaption(" First Tie Breaker");
  Place(f.OptTie.Add(0), &f.FrmOpt(0), 120, 255, 1500, 240).SetCaption("Total &Score");
  Place(f.OptTie.Add(1), &f.FrmOpt(0), 1740, 255, 1155, 240).SetCaption("&Teams");
  // Total Score starts chosen, so the pair never starts with neither button set.
  f.OptTie(0).SetValue(true);
  Place(f.AddBox(OptionBox::Show), &general, 120, 735, 3015, 255).SetCaption("&Include Teams in Season Stats");
  Place(f.AddBox(OptionBox::Prompt), &general, 120, 1020, 3015, 255).SetCaption("&Prompt Before Removing Players");
  Place(f.AddBox(OptionBox::Sound), &general, 120, 1305, 3015, 255).SetCaption("Soun&ds");
  // Prompt and Sound start checked, while Show starts unchecked.
  f.Box(OptionBox::Prompt).SetValue(vb::vbChecked);
  f.Box(OptionBox::Sound).SetValue(vb::vbChecked);

  // Save.
  vb::Frame& save = f.FrmOpt(2);
  Place(f.AddBox(OptionBox::Auto), &save, 120, 105, 3015, 255).SetCaption("&Automatically Save Changes");
  Place(f.FraPosition, &save, 120, 405, 3015, 1035);
  f.FraPosition.SetCaption("");
  // The two time boxes below are indented at 405 against this box's 105, which shows that they
  // belong to it inside FraPosition.
  Place(f.AddBox(OptionBox::Position), &f.FraPosition, 105, 120, 1935, 255).SetCaption("&Position Players By");
  f.Box(OptionBox::Position).SetValue(vb::vbChecked);
  // LblOpt(3) shows the order caption, starting as "Points". Its underlined font set here survives
  // only because the font pass at the end skips this label.
  vb::Label& order = Place(f.LblOpt.Add(3), &f.FraPosition, 2055, 150, 900, 210);
  order.SetCaption("Points");
  order.SetForeColor(OrderLabelColor);
  // This underlined copy is reused for the Sheet heading.
  vb::FontSpec underlined = DialogFont();
  underlined.Underline = true;
  order.SetFont(underlined);
  order.SetMousePointer(vb::vbCustom);
  order.SetBackStyle(0);
  Place(f.AddBox(OptionBox::PositionOnSave), &f.FraPosition, 405, 435, 2505, 255).SetCaption("When &Saving");
  Place(f.AddBox(OptionBox::PositionOnOpen), &f.FraPosition, 405, 705, 2505, 255).SetCaption("When &Opening Week");
  Place(f.AddBox(OptionBox::SavePosition), &save, 120, 1560, 3015, 255).SetCaption("Sa&ve Player Positions");
  f.Box(OptionBox::SavePosition).SetValue(vb::vbChecked);
  f.LblOptNum.SetVisible(false);
  f.LblOptNum.SetCaption("3");

  // Search: the options climb down the folder levels like the picture beside them.
  vb::Frame& search = f.FrmOpt(5);
  vb::Label& drive = Place(f.LblOpt.Add(2), &search, 120, 60, 3015, 630);
  drive.SetWordWrap(true);
  drive.SetBackStyle(0);
  Place(f.ImgFolders, &search, 2340, 780, 780, 1200);
  f.ImgFolders.SetPicture("FolderLevels");
  // Entry 0 is blank, so each level number indexes its own caption and matches its OptFolders
  // index from 1 to 4.
  static const char* levels[] = {"", "&Top Level", "&2nd Level", "&3rd Level", "&4th Level"};
  // Each level steps 240 right and 285 down. For example, level 3 lands at left 120 + 2·240 = 600
  // and top 750 + 2·285 = 1320, a staircase beside the folder picture.
  for (int level = 1; level <= 4; ++level)
    Place(f.OptFolders.Add(level), &search, 120 + (level - 1) * 240, 750 + (level - 1) * 285, 1500, 255)
        .SetCaption(levels[level]);
  // The 2nd Level starts chosen.
  f.OptFolders(2).SetValue(true);
  // LblOpt(4) is styled like the tip frames and starts hidden.
  vb::Label& tip = Place(f.LblOpt.Add(4), &search, 840, 1920, 1425, 225);
  tip.SetCaption(" 1st folder only ");
  tip.SetBackColor(TipBackColor);
  tip.SetBorderStyle(1);
  tip.SetVisible(false);

  // Sheet.
  vb::Frame& sheet = f.FrmOpt(6);
  vb::Label& heading = Place(f.LblOpt.Add(6), &sheet, 120, 75, 3015, 225);
  heading.SetCaption("Player sheet style spreadsheet options");
  heading.SetForeColor(HeadingColor);
  heading.SetFont(underlined);
  heading.SetBackStyle(0);
  Place(f.AddBox(OptionBox::Lwt), &sheet, 120, 345, 3015, 255).SetCaption("Include previous week totals.");
  f.Box(OptionBox::Lwt).SetValue(vb::vbChecked);
  Place(f.AddBox(OptionBox::Tbe), &sheet, 120, 615, 3015, 420)
      .SetCaption("Insert additional team column at the end of the spreadsheet.");
  Place(f.AddBox(OptionBox::Atc), &sheet, 120, 1050, 3015, 255).SetCaption("Insert additional team columns.");
  // The count label, TxtOpt and the Macro box all start hidden. TxtOpt and the Macro box share the
  // row at top 1860.
  vb::Label& count = Place(f.LblOpt.Add(5), &sheet, 120, 1335, 3015, 555);
  count.SetCaption("Enter the number of player columns to insert between the team columns." + std::string(24, ' ') +
                   "(6 to 12)");
  count.SetWordWrap(true);
  count.SetBackStyle(0);
  count.SetVisible(false);
  Place(f.TxtOpt, &sheet, 120, 1860, 420, 270);
  // Two characters are enough for the stated range of 6 to 12, and the box starts at 9.
  f.TxtOpt.SetMaxLength(2);
  f.TxtOpt.SetAlignment(vb::vbCenter);
  f.TxtOpt.SetText("9");
  f.TxtOpt.SetVisible(false);
  Place(f.CmdOpt.Add(1), &sheet, 2835, 1845, 300, 285).SetCaption("?");
  Place(f.AddBox(OptionBox::Macro), &sheet, 120, 1860, 2000, 255).SetCaption("&Use macro in spreadsheet");
  f.Box(OptionBox::Macro).SetVisible(false);

  // Because the button is both Default and Cancel, Enter and Escape each press Close.
  Place(f.CmdOpt.Add(0), nullptr, 2235, 2700, 1080, 375).SetCaption("&Close");
  f.CmdOpt(0).SetDefault(true);
  f.CmdOpt(0).SetCancel(true);

  // The tips lie over the lower part of the window, beside the Close button.
  static const char* tips[] = {" Gathering Stats information will be lengthen ",
                               " Player information is automatically saved "};
  // Tip frames 3 and 4 take `tips[i - 3]`, and each label shares its frame's index. Each frame is
  // placed on the window itself at the left of the Close row. It ends at 60 + 2085 = 2145, before
  // Close at 2235.
  for (int i : {3, 4}) {
    vb::Frame& frame = Place(f.FrmOpt.Add(i), nullptr, 60, 2640, 2085, 495);
    frame.SetCaption("");
    frame.SetVisible(false);
    // The label fills the whole frame, so the frame shows only as the label's yellow box.
    vb::Label& text = Place(f.LblTip.Add(i), &frame, 0, 0, 2085, 495);
    text.SetCaption(tips[i - 3]);
    text.SetWordWrap(true);
    text.SetAlignment(vb::vbCenter);
    text.SetBackColor(TipBackColor);
    text.SetBorderStyle(1);
  }

  // This pass runs after every control exists, so it reaches them all. The two underlined labels
  // keep the font set on them earlier.
  for (vb::Control* c : f.Controls())
    if (c != &f.LblOpt(3) && c != &f.LblOpt(6)) c->SetFont(DialogFont());
  // Four tabs share the narrow window.
  vb::FontSpec tabs = DialogFont();
  // The tab strip is set after the loop, because the loop would otherwise reset it to 7.5.
  tabs.Size = 6.75;
  f.TabStrip1.SetFont(tabs);
}

}  // namespace vd
