/*
 * Maps one code point to its upper or lower case by fixed offsets over ASCII, Latin-1, Latin
 * Extended-A, Greek and Cyrillic runs; a code point outside those runs, or one the runs exclude,
 * comes back as it is.
 */
#include "platform/text/letter_case.h"

namespace vb::letter_case {

namespace {

// Latin Extended-A pairs an upper letter at an even (or, in two runs, odd) code with its lower letter one above.
bool IsExtendedAUpper(char32_t cp) {
  if (cp < 0x100 || cp > 0x17F || cp == 0x130 || cp == 0x131 || cp == 0x138 || cp == 0x149 || cp == 0x178 || cp == 0x17F)
    return false;
  bool oddRun = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
  return oddRun ? (cp % 2 == 1) : (cp % 2 == 0);
}

}  // namespace

char32_t Upper(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 32;
  if (cp < 0x80) return cp;
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
  if (cp == 0xFF) return 0x178;
  // Extended-A lower letters sit one above their upper: 0x101 is not upper while 0x100 is, so
  // 0x101 maps to 0x100.
  if (cp >= 0x100 && cp <= 0x17F && cp != 0x131 && cp != 0x138 && cp != 0x149 && cp != 0x17F &&
      !IsExtendedAUpper(cp) && IsExtendedAUpper(cp - 1))
    return cp - 1;
  if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2) return cp - 32;
  if (cp >= 0x430 && cp <= 0x44F) return cp - 32;
  // This Cyrillic run lies 80 above its upper case, not 32.
  if (cp >= 0x450 && cp <= 0x45F) return cp - 80;
  return cp;
}

char32_t Lower(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  if (cp < 0x80) return cp;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
  if (cp == 0x178) return 0xFF;
  if (IsExtendedAUpper(cp)) return cp + 1;
  if (cp >= 0x391 && cp <= 0x3A9 && cp != 0x3A2) return cp + 32;
  if (cp >= 0x410 && cp <= 0x42F) return cp + 32;
  if (cp >= 0x400 && cp <= 0x40F) return cp + 80;
  return cp;
}

}  // namespace vb::letter_case
