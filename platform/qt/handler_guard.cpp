/*
 * Turns an exception into message text and shows it, and holds a window's face around an action.
 */
#include "platform/qt/handler_guard.h"

#include <QtGlobal>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/services.h"
#include "platform/qt/form_face.h"
#include "platform/vb_error.h"

namespace vb::qt {

namespace {

std::string TextOf(std::exception_ptr error) {
  // Rethrowing sorts the error by type: a VbError reads as its description then its number, "X
  // (5)".
  try {
    std::rethrow_exception(error);
  } catch (const vb::VbError& e) {
    return e.Description + " (" + std::to_string(e.Number) + ")";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace

// A null form, or one without a face, holds nothing.
DeliveryHold::DeliveryHold(const vb::Form* form) noexcept : face_(form ? FormFace::Find(*form) : nullptr) {
  if (face_) face_->BeginDelivery();
}

DeliveryHold::~DeliveryHold() {
  if (face_) face_->EndDelivery();
}

void ReportUntrapped(const vb::Form* form, std::exception_ptr error) noexcept {
  std::string text;
  // Should the text or the box throw, the text goes to qCritical, empty if TextOf threw.
  try {
    text = TextOf(error);
    vb::MsgBox(text, vb::vbCritical, form ? form->Caption() : std::string());
  } catch (...) {
    qCritical("Untrapped error: %s", text.c_str());
  }
}

}  // namespace vb::qt
