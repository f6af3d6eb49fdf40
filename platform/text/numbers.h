#pragma once
// Numbers read from and written as text by VB's rules: Val, IsNumeric, the C-conversions and Str.

#include <string>
#include <string_view>

namespace vb {

// The leading number of a text: blanks, tabs and line feeds are skipped everywhere, reading stops at the first
// character that cannot continue the number; "&H" and "&O" give hexadecimal and octal. Never fails.
double Val(std::string_view s);

// A whole text that converts to a number: blanks around it, a sign, thousands commas, a decimal point, an exponent
// (E or D), or "&H"/"&O". The empty text is not numeric.
bool IsNumeric(std::string_view s);

// Error 13 unless IsNumeric.
double CDbl(std::string_view s);

// Round half to even; error 6 when out of range (Integer: 16 bits, Long: 32 bits), 13 for a text that is not numeric.
int CInt(double value);
int CInt(std::string_view s);
long CLng(double value);
long CLng(std::string_view s);
float CSng(double value);

// General notation with up to 15 significant digits, as CStr shows a Double ("0.666666666666667", "1E+16").
std::string CStr(double value);
// As CStr, but with a leading blank for a number that is not negative and no zero before the decimal point
// (Str(0.5) is " .5").
std::string Str(double value);

}  // namespace vb
