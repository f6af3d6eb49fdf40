/*
 * Builds the borderless splash window. On load it refuses a small screen, a program folder the
 * program will not run from, or a second instance, then shows the splash and loads the main
 * window, whose load runs the start-up. Any error escaping that load is caught in Form_Load and
 * told by kind. A settings file failure is told by its path and whether it was read or written; a
 * description naming the forms library brings the setup offer; other errors are told as missing
 * files or as a bare loading error. Every ending goes through End, which resets the mouse pointer
 * and ends the program through the main window.
 */
#include "app/splash_window.h"

#include "app/window/main_window.h"
#include "app/startup_checks.h"
#include "app/startup_messages.h"
#include "app/window/window_helpers.h"
#include "platform/files/known_folders.h"
#include "platform/forms/services.h"
#include "platform/registry/settings.h"
#include "platform/vb_error.h"
#include "platform/vb_normal.h"
#include "store/store_messages.h"

namespace vd {
namespace {

constexpr int SplashWidth = 4830;
constexpr int SplashHeight = 3000;
constexpr vb::Color SplashBackColor = 0x203010;
constexpr vb::Color SplashTextColor = 0xE0F0F0;
constexpr int CentreAlignment = 2;

// The number a failure gets that is not one of the program's own errors.
constexpr int InternalError = 51;

vb::FontSpec TitleFont(double size, bool bold, bool italic) {
  vb::FontSpec f;
  f.Name = "Times New Roman";
  f.Size = size;
  f.Bold = bold;
  f.Italic = italic;
  return f;
}

}  // namespace

FrmStart::FrmStart(FrmVandreth& main) : vb::Form("FrmStart"), main_(main) {
  SetBorderStyle(0);
  SetShowInTaskbar(false);
  SetCaption("");
  Move(0, 0, SplashWidth, SplashHeight);
  SetBackColor(SplashBackColor);
  FrameStart.Move(0, 0, SplashWidth, SplashHeight);
  FrameStart.SetBorderStyle(0);
  FrameStart.SetBackColor(SplashBackColor);
  Image1.SetContainer(&FrameStart);
  Image1.Move(0, 0, SplashWidth, SplashHeight);
  Image1.SetStretch(true);
  Image1.SetPicture("splash");
  // Label i takes tops[i] and heights[i]; only the sixth label, the long notice, wraps.
  static const int tops[] = {240, 720, 1200, 1740, 1980, 2340};
  static const int heights[] = {480, 480, 360, 240, 240, 540};
  for (int i = 0; i <= 5; ++i) {
    vb::Label& l = LblStart.Add(i);
    l.SetContainer(&FrameStart);
    l.Move(120, tops[i], SplashWidth - 240, heights[i]);
    l.SetAlignment(CentreAlignment);
    l.SetBackStyle(0);
    l.SetForeColor(SplashTextColor);
    l.SetWordWrap(i == 5);
  }
  LoadEvent = [this] { Form_Load(); };
  // The start-up is the load of a main window that the splash window loads; one made on its own loads bare.
  main_.LoadEvent = [&m = main_] { m.Form_Load(); };
}

FrmStart::~FrmStart() {
  ReleaseView();
  // The main window's pointer is cleared only while it still points here, so a pointer to another
  // window is left alone.
  if (main_.SplashWindow == this) main_.SplashWindow = nullptr;
}

void FrmStart::Form_Load() {
  // Set first, so the pointer is in place before the checks and before the main window's load
  // runs.
  main_.SplashWindow = this;
  try {
    if (Refused()) return;
    SetCaptions();
    SetWindowState(vb::vbNormal);
    PlaceOnScreen();
    // The hourglass stays up through the forms library and main window loads; every failure path
    // puts the default pointer back.
    vb::Screen.SetMousePointer(vb::vbArrowHourglass);
    Show();
    vb::Pause(0.1);
    LoadFormsLibrary();
    main_.Load();
  } catch (const vb::SettingsFileError& e) {
    SettingsFailed(e);
  } catch (const vb::VbError& e) {
    LoadingFailed(e.Number, e.Description);
  } catch (const std::exception& e) {
    LoadingFailed(InternalError, e.what());
  }
}

// The screen first, then the folder, then the other instance; each refusal ends the program.
bool FrmStart::Refused() {
  if (ScreenRefused()) {
    vb::MsgBox(SmallScreenText(), vb::vbInformation, ProductTitle);
  } else if (ProgramFolderRefused(vb::ProgramFolder())) {
    vb::MsgBox(ProgramAtRootText(), vb::vbExclamation, ProductTitle);
  } else if (AnotherInstanceRuns()) {
    vb::MsgBox(SecondInstanceText(), vb::vbExclamation, ProductTitle);
    // Only this refusal unloads the splash window first; all three refusals come before Show.
    UnloadSplash(this);
  } else {
    return false;
  }
  End();
  return true;
}

void FrmStart::SetCaptions() {
  static const char* captions[] = {
      "Brelmox",
      "Vandreth",
      "Version 1.20",
      "The office football pool organiser",
      "Copyright (C) Brelmox. All rights reserved.",
      "This program is protected by copyright law. Copying or passing it on without permission is "
      "prohibited."};
  for (int i = 0; i <= 5; ++i) LblStart(i).SetCaption(captions[i]);
  LblStart(0).SetFont(TitleFont(20.25, true, true));
  LblStart(1).SetFont(TitleFont(20.25, true, false));
  LblStart(2).SetFont(TitleFont(12, false, false));
}

void FrmStart::PlaceOnScreen() {
  // The window is centred across and placed a third of the way down. A screen 15360 wide and 11520
  // high gives left (15360 - 4830) / 2 = 5265 and top (11520 - 3000) / 3 = 2840.
  SetLeft((vb::Screen.Width() - Width()) / 2);
  SetTop((vb::Screen.Height() - Height()) / 3);
}

void FrmStart::LoadingFailed(int number, const std::string& description) {
  Hide();
  vb::Screen.SetMousePointer(vb::vbDefault);
  // An error without a description is told by its number alone.
  if (description.empty()) {
    vb::MsgBox(LoadingErrorText(number), vb::vbExclamation, ProductTitle);
  } else if (IsFormsLibraryFailure(description)) {
    OfferFormsSetup(number, description);
  } else {
    vb::MsgBox(MissingFilesText(description, number), vb::vbExclamation, ProductTitle);
  }
  // End follows every branch, including the forms setup offer after it returns.
  End();
}

// The settings are told as the file they are: no season file was touched, nothing is written over them.
void FrmStart::SettingsFailed(const vb::SettingsFileError& failure) {
  // Unlike LoadingFailed, which only hides the window, this unloads the splash window before the
  // message.
  UnloadSplash(this);
  vb::Screen.SetMousePointer(vb::vbDefault);
  const auto text = failure.Reading ? NotReadableText : NotWritableText;
  vb::MsgBox(text(failure.Path, failure.Description, failure.Number), vb::vbExclamation, ProductTitle);
  End();
}

// The package is started and left to run; the user starts the program again once it is done.
void FrmStart::OfferFormsSetup(int number, const std::string& description) {
  // Any answer but Yes only points the user to where the library can be had, and returns.
  if (vb::MsgBox(FormsLibraryQuestion(description, number), vb::vbQuestion + vb::vbYesNo, ProductTitle) != vb::vbYes) {
    vb::MsgBox(FormsLibraryVisitText(description, number), vb::vbInformation, ProductTitle);
    return;
  }
  vb::MsgBox(RestartAfterPatchText(), vb::vbInformation, ProductTitle);
  try {
    // When the carried package cannot be started, the package name and the error number are told
    // instead, and the program still ends.
    OLEfm20.Run({CarriedResource(FormsSetupPackage)});
  } catch (const vb::VbError& e) {
    vb::MsgBox(FormsSetupMissingText(FormsSetupPackage, e.Number), vb::vbExclamation, ProductTitle);
  }
}

void FrmStart::End() {
  vb::Screen.SetMousePointer(vb::vbDefault);
  main_.EndProgram();
}

}  // namespace vd
