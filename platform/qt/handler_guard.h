#pragma once
// Where Qt hands the user's action to the model: an error that no handler trapped is shown in a message box titled
// with the window's caption, and the action ends there. No exception unwinds through Qt; the program carries on.
// The window's face is held meanwhile (DeliveryHold).

#include <exception>

namespace vb {
class Form;
}

namespace vb::qt {

class FormFace;

// Holds the face of the window while an action reaches the model through it (a key, a click, a focus change, a
// close, an activation, a timer's tick). A handler may unload the window or remove a control, itself or in a pause
// that lets another action in: the face, its control faces and their widgets are freed only once the outermost of
// the window's actions has returned, whatever event loops ran in between.
class DeliveryHold {
public:
  explicit DeliveryHold(const vb::Form* form) noexcept;
  ~DeliveryHold();
  DeliveryHold(const DeliveryHold&) = delete;
  DeliveryHold& operator=(const DeliveryHold&) = delete;

private:
  FormFace* face_;
};

// Shows the error (its description, then its number in parentheses); falls back to the standard error output.
void ReportUntrapped(const vb::Form* form, std::exception_ptr error) noexcept;

template <class F>
void Guarded(const vb::Form* form, F&& action) noexcept {
  const DeliveryHold hold(form);
  try {
    action();
  } catch (...) {
    ReportUntrapped(form, std::current_exception());
  }
}

// The action's answer, or `whenFailed` after a reported error.
template <class F, class R>
R Guarded(const vb::Form* form, F&& action, R whenFailed) noexcept {
  const DeliveryHold hold(form);
  try {
    return action();
  } catch (...) {
    ReportUntrapped(form, std::current_exception());
  }
  return whenFailed;
}

}  // namespace vb::qt
