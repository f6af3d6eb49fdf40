#pragma once
// The one error type of the program: a number the callers test and a description they show.

#include <stdexcept>
#include <string>

namespace vb {

class VbError : public std::runtime_error {
public:
  VbError(int number, const std::string& description)
      : std::runtime_error(description), Number(number), Description(description) {}
  int Number;
  std::string Description;
};

// The number of a trapped error: a VbError's own, `otherwise` for any other exception.
inline int ErrorNumberOf(const std::exception& e, int otherwise = 0) {
  const auto* error = dynamic_cast<const VbError*>(&e);
  return error ? error->Number : otherwise;
}

}  // namespace vb
