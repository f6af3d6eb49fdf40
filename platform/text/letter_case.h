#pragma once
// Upper and lower case of single characters: Latin (incl. Latin-1 and Extended-A), Greek and Cyrillic.

namespace vb::letter_case {

char32_t Upper(char32_t cp);
char32_t Lower(char32_t cp);

}  // namespace vb::letter_case
