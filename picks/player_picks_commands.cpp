/*
 * Carries out the picks menu's Get, View and Paste commands and the picks files window's requests.
 * Get and View look for the player's own picks file and open the picks files window when there is
 * none; Get parses the file into the column, and View opens it in the games list slot. Paste loads
 * the clipboard into the text buffer and parses it with the redraw held off. A window request
 * arrives through the ChkPicks box: PicksRequestChanged resets the box, then starts a batch or,
 * through OnePlayerFileRequest and OneFileRequest, loads the selected file into the matching
 * player's column.
 */
#include "picks/player_picks_commands.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/window/document_slots.h"
#include "app/window/grid_self_move.h"
#include "app/window/picks_chooser.h"
#include "app/window/product_title.h"
#include "app/window/mailbox_words.h"
#include "app/window/window_helpers.h"
#include "grid/editors_shown.h"
#include "grid/end_edit.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "picks/batch_picks.h"
#include "picks/picks_browser.h"
#include "picks/picks_file_names.h"
#include "picks/picks_file_text.h"
#include "picks/picks_files_window.h"
#include "picks/picks_import.h"
#include "picks/picks_notices.h"
#include "picks/picks_parser.h"
#include "picks/player_files.h"
#include "picks/players_menu_picks.h"
#include "picks/single_file_load.h"
#include "platform/files/file_ops.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/list_box.h"
#include "platform/forms/services.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "store/season_layout.h"
#include "store/season_players.h"
#include "store/season_schema.h"

namespace vd {

namespace {

// The player's own file in the picks folder, when it is a picks file.
std::optional<std::string> OwnPicksFile(const WeekGridRole& w) {
  // The player is the header name of the edited column.
  const std::string player = w.FlexGrid.TextMatrix(HeaderRow, w.EditCol);
  const std::vector<std::string> files = PlayerFilesInPicksFolder(player);
  // Only the first file listed counts; when its name is not a picks file name, the player is
  // treated as having none.
  if (files.empty() || !IsPicksFileName(files.front())) return std::nullopt;
  return files.front();
}

void GetPicks(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w) {
  // ParsePicks lists the folder again itself; this check only chooses between parsing and the
  // window.
  if (!OwnPicksFile(w)) return ShowPicksFilesWindow(w);
  ParsePicks(w, PicksSource::FromPlayerFile);
}

void ViewPicks(WindowRoles<WeekGridRole, WeekStateRole, MenusRole, WindowRole, WindowHooksRole> w) {
  const std::optional<std::string> file = OwnPicksFile(w);
  if (!file) return ShowPicksFilesWindow(w);
  w.OLE(GamesListSlot).Open(PathInFolder(PicksFolder(), *file));
  // Once the file is opened, a shown picks window is taken out of topmost.
  if (w.picks().WindowShown()) DropTopmost(*w.picks().Window());
}

void PastePicks(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  const std::string clip = vb::Clipboard.GetText();
  // Nothing happens without a player header in the grid's current column, a week with games, and
  // clipboard text.
  if (g.TextMatrix(HeaderRow, g.Col()).empty() || !GridHasGames(w.FlexGrid) || clip.empty()) return;
  w.RhTxBx.SetText(clip);
  // The limit is checked on the buffer's length after loading; the message is system-modal only
  // while the picks window or the picks browser is up.
  if (w.RhTxBx.Length() > PastedTextLimit) {
    const bool modal = w.picks().WindowShown() || PicksBrowserRuns(w);
    vb::MsgBox("Clipboard Data Size: " + std::to_string(w.RhTxBx.Length()) +
                   " Bytes.\nClipboard Data cannot be over 10000 Bytes.",
               vb::vbInformation + (modal ? vb::vbSystemModal : 0), ProductTitle);
    return;
  }
  // The redraw is held off around ParseHeldText, as a parse of loaded text expects of its caller.
  g.SetRedraw(false);
  ParseHeldText(w);
  g.SetRedraw(true);
}

// The one-file request of the picks files window, from the chooser's player and the selected file.
class OneFileRequest {
public:
  explicit OneFileRequest(
      WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w)
      : w_(w), g_(w.FlexGrid), f_(*w.picks().Window()) {}

  void Run() {
    try {
      Load();
    } catch (const std::exception&) {
      // Any exception from the load first ends it quietly, then shows a general message.
      QuietWayOut();
      vb::MsgBox("Vandreth has encountered an error with this player file.", NoticeButtons, ProductTitle);
    }
  }

private:
  void Load() {
    // An empty file list, a grid without games or an empty player list ends the request without a
    // word.
    if (f_.File1.ListCount() == 0 || !GridHasGames(w_.FlexGrid) || w_.WeekPlayerList().ListCount() == 0) return;
    const int selected = SelectedFile();
    if (selected < 0) return;
    const std::string name = f_.File1.List(selected);
    if (!IsPicksFileName(name)) {
      vb::MsgBox("Invalid file format.\n\nA player picks file must be in one of the following formats:\n.txt    .eml",
                 vb::vbInformation, ProductTitle);
      return;
    }
    const std::string path = PathInFolder(f_.Dir1.Path(), name);
    // A picks file name that no longer exists on disk ends the request quietly.
    if (!vb::FileExists(path)) return QuietWayOut();
    const long length = LoadPicksFile(w_, path);
    // Over the limit only the pointer and the main window are given back before the message.
    if (length > PicksFileLimit) {
      vb::Screen.SetMousePointer(vb::vbDefault);
      w_.SetEnabled(true);
      vb::MsgBox(PicksFileSizeMessage(length), NoticeButtons, ProductTitle);
      return;
    }
    // The player comes from the chooser's text, not from the file name.
    ReadFor(f_.CmbPlayers.Text());
  }

  int SelectedFile() const {
    // The first selected entry wins; -1 when none is selected.
    for (int i = 0; i < f_.File1.ListCount(); ++i)
      if (f_.File1.Selected(i)) return i;
    return -1;
  }

  void ReadFor(const std::string& player) {
    // When players are marked current, a column whose header equals the chooser's player, ignoring
    // case, takes the load directly.
    if (!PlayersWhoseCurrentIs(w_, CurrentOn).empty()) {
      const int col = PlayerColumnWhere(w_, [](const std::string& h, const std::string& p) { return vb::SameText(h, p); },
                                        player);
      if (col >= 0) return LoadIntoColumn(w_, col);
    }
    const std::vector<std::string> season = NamedSeasonPlayers(w_);
    if (season.empty()) return;
    // Otherwise the season's named players are tried in order, and the first whose name stands
    // inside the chooser text, ignoring case, is offered; chooser "Sam.txt" finds player "Sam".
    // The text is parsed only when OfferEarlierPlayer returns true.
    for (const std::string& name : season) {
      if (vb::InStr(1, player, name, vb::vbTextCompare) == 0) continue;
      if (OfferEarlierPlayer(w_, name)) {
        ParseHeldText(w_, true);
        w_.LstScore.SetVisible(false);
      }
      // The redraw comes back whether or not the offer was taken.
      g_.SetRedraw(true);
      return;
    }
    // Reached only when no season player's name stands in the chooser text.
    NoSuchPlayer(player);
  }

  void NoSuchPlayer(const std::string& player) {
    EndLoadQuietly(w_);
    f_.CmdFile(GetPicksButton).SetEnabled(false);
    // A chooser text holding a dot loses its last four characters: "Sam.txt" is shown as SAM.
    // std::max keeps the count from going negative.
    const std::string name = vb::InStr(player, ".") > 0 ? vb::Left(player, std::max(vb::Len(player) - 4, 0L)) : player;
    vb::MsgBox("There is no player named " + vb::UCase(name) +
                   " in the current season.\nClick Players on the Menu Bar to add this player.\n\nNote: There is a "
                   "limit of 100 players per season.",
               NoticeButtons, ProductTitle);
  }

  void QuietWayOut() {
    EndFailedLoad(w_, false);
    // After a failed load the window's Get Picks button is left disabled, as NoSuchPlayer also
    // leaves it.
    f_.CmdFile(GetPicksButton).SetEnabled(false);
  }

  WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w_;
  vb::FlexGrid& g_;
  FrmFile& f_;
};

void OnePlayerFileRequest(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w) {
  // Any grid edit is ended before the request is looked at.
  EndGridEdit(w);
  if (!RequestWordIs(w, "")) return;
  HideEditors(w);
  FrmFile* f = w.picks().Window();
  // A window that is no longer loaded ends the request.
  if (!f) return;
  const std::string chosen = f->CmbPlayers.Text();
  // The many-files entry starts a batch; an empty choice or the separator entry does nothing.
  if (chosen == ManyFilesEntry) return GetPicksForPlayers(w, BatchSource::FromPicksWindow);
  if (chosen.empty() || chosen == SeparatorEntry) return;
  OneFileRequest(w).Run();
}

}  // namespace

void PicksMenuCommand(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
                      int Index) {
  try {
    switch (Index) {
      case GetPicksItem: return GetPicks(w);
      case ViewPicksItem: return ViewPicks(w);
      case PastePicksItem: return PastePicks(w);
      // Any other index does nothing.
      default: return;
    }
  } catch (const std::exception&) {
    // the picks menu's commands end without a word
  }
}

// The box goes back to 0 before the work, so that a second request in a row raises it again.
void PicksRequestChanged(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w) {
  const int request = w.ChkPicks.Value();
  // 0 means no request. ManyPlayerFiles starts a batch, OnePlayerFile takes the one-file path, and
  // any other value only resets the box.
  if (request == 0) return;
  w.ChkPicks.SetValue(0);
  if (request == ManyPlayerFiles) return GetPicksForPlayers(w, BatchSource::FromPicksWindow);
  if (request == OnePlayerFile) OnePlayerFileRequest(w);
}

}  // namespace vd
