#pragma once
// Where Qt hands the user's action to the model: an error that no handler trapped is shown in a message box titled
// with the window's caption, and the action ends there. No exception unwinds through Qt; the program carries on.

#include <exception>

namespace vb {
class Form;
}

namespace vb::qt {

// Shows the error (its description, then its number in parentheses); falls back to the standard error output.
void ReportUntrapped(const vb::Form* form, std::exception_ptr error) noexcept;

template <class F>
void Guarded(const vb::Form* form, F&& action) noexcept {
  try {
    action();
  } catch (...) {
    ReportUntrapped(form, std::current_exception());
  }
}

// The action's answer, or `whenFailed` after a reported error.
template <class F, class R>
R Guarded(const vb::Form* form, F&& action, R whenFailed) noexcept {
  try {
    return action();
  } catch (...) {
    ReportUntrapped(form, std::current_exception());
  }
  return whenFailed;
}

}  // namespace vb::qt
