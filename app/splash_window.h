#pragma once
// The splash window: the program's first window. Its load refuses what the program cannot run on, shows the splash
// and loads the main window, whose load is the start-up; an error that ends the loading is told here.

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/shell/document_slot.h"

namespace vb {
class VbError;
class SettingsFileError;
}

namespace vd {

class FrmVandreth;

class FrmStart : public vb::Form {
public:
  explicit FrmStart(FrmVandreth& main);
  ~FrmStart() override;

  void Form_Load();

  vb::Frame FrameStart{*this, "FrameStart"};
  vb::Image Image1{*this, "Image1"};
  vb::ControlArray<vb::Label> LblStart{*this, "LblStart"};
  // The carried setup package of the forms library.
  vb::DocumentSlot OLEfm20;

private:
  bool Refused();
  void SetCaptions();
  void PlaceOnScreen();
  void LoadingFailed(int number, const std::string& description);
  void SettingsFailed(const vb::SettingsFileError& failure);
  void OfferFormsSetup(int number, const std::string& description);
  void End();
  FrmVandreth& main_;
};

}  // namespace vd
