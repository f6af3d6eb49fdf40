/*
 * Derives the sheet protection password from the configured seed, mapping each seed byte into the
 * control characters 1 to 31 other than tab, LF and CR.
 */
#include "output/workbook/sheet_markers.h"

#include "app/settings/file_passwords.h"

namespace vd {

namespace {

// Control characters but NUL, tab, LF and CR.
std::string NonPrinting() {
  std::string chars;
  // Starting at 1 leaves NUL out; 28 characters remain.
  for (char c = 1; c < 32; ++c)
    if (c != '\t' && c != '\n' && c != '\r') chars.push_back(c);
  return chars;
}

}  // namespace

std::string ProtectionPasswordFrom(const std::string& seed) {
  const std::string chars = NonPrinting();
  const std::string from = seed.empty() ? std::string(1, '\x01') : seed;
  std::string password;
  for (int i = 0; i < ProtectionPasswordLength; ++i) {
    const auto byte = static_cast<unsigned char>(from[i % from.size()]);
    // An empty seed acts as one 0x01 byte; the seed cycles, and each character is picked at (byte
    // + 7i) mod 28.
    password.push_back(chars[(byte + 7 * i) % chars.size()]);
  }
  return password;
}

std::string ProtectionPassword() { return ProtectionPasswordFrom(SheetProtectionSeed()); }

}  // namespace vd
