#pragma once
// The Options window: loaded hidden at start-up and kept loaded, it is the live object of every option.

#include "platform/forms/form.h"

namespace vd {

class FrmVandreth;

class FrmOptions : public vb::Form {
public:
  explicit FrmOptions(FrmVandreth& main);

private:
  FrmVandreth& main_;
};

}  // namespace vd
