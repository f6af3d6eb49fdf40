#include "app/window/season_dialog.h"

#include <set>
#include <vector>

#include "app/window/help_topics.h"
#include "app/window/main_window.h"
#include "app/window/product_title.h"
#include "app/window/season_dialog_layout.h"
#include "app/window/season_name_rule.h"
#include "app/settings/settings.h"
#include "app/window/window_helpers.h"
#include "platform/files/folder_listing.h"
#include "platform/files/known_folders.h"
#include "platform/files/plain_files.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"
#include "app/settings/season_names.h"

namespace vd {

namespace {

constexpr int SeasonFileAttributes = vb::vbNormal | vb::vbHidden | vb::vbArchive;
constexpr std::size_t MaxListedSeasons = 1001;
constexpr int NameBoxRoom = 200;  // twips the typed name leaves free at the box's right edge

struct CommandTexts {
  const char* Prompt;
  const char* Ok;
  const char* Caption;
};
constexpr CommandTexts Commands[] = {
    {"Enter a name for the new season", "&New", NewSeasonCaption},
    {"Click on the name of the season to open", "&Open", OpenSeasonCaption},
    {"Enter a name to save this season as", "&Save", SaveSeasonAsCaption},
};

std::string RefusedNameMessage() {
  return "A filename cannot contain any of the following characters:\n" + RefusedCharactersLine();
}

void SelectAll(vb::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(vb::Len(box.Text())));
}

}  // namespace

FrmNew::FrmNew(FrmVandreth& main) : vb::Form("FrmNew"), main_(main) {
  // Shown over the disabled main window, it goes and comes back with it.
  SetOwner(&main);
  SetBorderStyle(vb::vbFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetKeyPreview(true);
  PlaceSeasonDialogControls(*this);
  WireHandlers();
}

void FrmNew::WireHandlers() {
  KeyDown = [this](int& key, int shift) { Form_KeyDown(key, shift); };
  UnloadEvent = [this](int& cancel) { Form_Unload(cancel); };
  TxtFile.KeyPress = [this](int& ascii) { TxtFile_KeyPress(ascii); };
  TxtFile.KeyDown = [this](int& key, int shift) { TxtFile_KeyDown(key, shift); };
  TxtFile.Change = [this] { TxtFile_Change(); };
  TxtFile.GotFocus = [this] { TxtFile_GotFocus(); };
  List1.Click = [this] { List1_Click(); };
  List1.DblClick = [this] { List1_DblClick(); };
  CmdNew.On(&vb::CommandButton::Click, [this](int i) { CmdNew_Click(i); });
}

std::string FrmNew::ChosenName() const { return vb::Trim(LblFile.Caption()); }

void FrmNew::OpenFor(int Index) {
  if (Index < NewSeasonCommand || Index > SaveSeasonAsCommand) return;
  const std::string last = vb::Trim(ReadSetting(Setting::Last));
  if (last.empty()) return;
  const std::string found = ProgramFolderFileNamed(last, SeasonFileAttributes);
  if (found.empty()) return;
  main_.PreviousSeasonName = SeasonNameOf(found);
  LblFile.SetCaption(main_.PreviousSeasonName);
  // The dialog opens as freshly loaded: the name box starts from the entry chosen below.
  TxtFile.SetText("");
  FillSeasonList();
  for (int i = 0; i < List1.ListCount(); ++i) {
    if (!vb::SameText(vb::Trim(List1.List(i)), main_.ShownSeason())) continue;
    List1.SetListIndex(i);
    break;
  }
  const CommandTexts& texts = Commands[Index];
  Label1(1).SetCaption(texts.Prompt);
  CmdNew(0).SetCaption(texts.Ok);
  SetCaption(texts.Caption);

  Move(main_.Left(), main_.Top(), Width(), Height());
  main_.SetEnabled(false);
  ClosePicksWindows(main_);
  SetTopmost(true);
  Show();
  TxtFile.SetFocus();
  SelectAll(TxtFile);  // also when the box kept the focus from an earlier opening
  ZOrder(0);
}

// A blank entry first (the sorted list keeps it there), then every season file of the program folder: a plain file,
// as a pipe or a device named like one opens as no season. Two files whose names differ only in the case of their
// extension are one season name, listed once: the name means the file ending in ".vdr" (ProgramFolderFileNamed).
void FrmNew::FillSeasonList() {
  List1.Clear();
  List1.AddItem("");
  std::vector<std::string> files = vb::ListFiles(vb::ProgramFolder(), std::string("*") + SeasonExtension,
                                                 SeasonFileAttributes);
  std::erase_if(files, [](const std::string& file) { return !vb::IsPlainFile(vb::ProgramFolder() + "/" + file); });
  if (files.size() > MaxListedSeasons) files.resize(MaxListedSeasons);
  std::set<std::string> listed;
  for (const std::string& file : files) {
    const std::string entry = " " + vb::Left(file, vb::Len(file) - 4);
    if (listed.insert(entry).second) List1.AddItem(entry);
  }
}

void FrmNew::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode == vb::vbKeyEscape) {
    KeyCode = 0;
    Unload();
  } else if (KeyCode == vb::vbKeyF1) {
    OpenDialogHelp(*this, SeasonDialogHelpContext);
  }
}

void FrmNew::Form_Unload(int&) {
  main_.SetEnabled(true);
  main_.ZOrder(0);
  main_.ChkPopUp.SetValue(0);
}

void FrmNew::TxtFile_KeyPress(int& KeyAscii) {
  if (RefusedInSeasonName(static_cast<char32_t>(KeyAscii))) {
    KeyAscii = 0;
    return;
  }
  const std::string& text = TxtFile.Text();
  const int width = main_.MeasureText(text + vb::utf8::Encode(static_cast<char32_t>(KeyAscii)));
  if (KeyAscii == vb::vbKeyBack) return;
  // Typing over the whole text replaces it, however wide the text was.
  if (!text.empty() && TxtFile.SelStart() == 0 && TxtFile.SelLength() == vb::Len(text)) return;
  if (width < TxtFile.Width() - NameBoxRoom) return;
  KeyAscii = 0;
  vb::Beep();
}

void FrmNew::TxtFile_KeyDown(int& KeyCode, int) {
  const bool up = KeyCode == vb::vbKeyUp;
  if (!up && KeyCode != vb::vbKeyDown) return;
  const int count = List1.ListCount();
  const int at = List1.ListIndex();
  if (count <= 1 || (up && at <= 0) || (!up && at >= count - 1)) return;
  List1.SetListIndex(up ? at - 1 : at + 1);
  List1.SetFocus();
}

// A pasted text loses the characters that typing would have dropped.
void FrmNew::TxtFile_Change() {
  const std::string text = TxtFile.Text();
  const std::string kept = WithoutRefusedCharacters(text);
  if (kept != text) {
    TxtFile.SetText(kept);
    TxtFile.SetSelStart(static_cast<int>(vb::Len(kept)));
    return;
  }
  if (vb::Len(text) == 1) TxtFile.SetSelStart(1);
}

void FrmNew::TxtFile_GotFocus() { SelectAll(TxtFile); }

void FrmNew::List1_Click() { TxtFile.SetText(vb::Trim(List1.Text())); }

void FrmNew::List1_DblClick() {
  if (!vb::Trim(List1.Text()).empty()) CmdNew_Click(0);
}

void FrmNew::CmdNew_Click(int Index) {
  if (Index != 0) {
    Unload();
    return;
  }
  if (SeasonNameRefused(TxtFile.Text())) return RefuseName();
  const std::string name = vb::Trim(TxtFile.Text());
  if (name.empty()) {
    Unload();
    return;
  }
  LblFile.SetCaption(name);
  main_.ChkPopUp.SetValue(SeasonCommandRequest);
  if (main_.ChkPopUp.Value() == 0) {
    Unload();
    return;
  }
  // Declined: the dialog stays for another name.
  main_.ChkPopUp.SetValue(0);
  ZOrder(0);
}

void FrmNew::RefuseName() {
  vb::MsgBox(RefusedNameMessage(), vb::vbExclamation + vb::vbOKOnly, ProductTitle);
  main_.ChkPopUp.SetValue(0);
  ZOrder(0);
  SelectAll(TxtFile);
  TxtFile.SetFocus();
}

}  // namespace vd
