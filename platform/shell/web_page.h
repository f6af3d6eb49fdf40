#pragma once
// A web page opened in the desktop's browser, for an address that can only name one.

#include <string_view>

namespace vb {

// An absolute http or https address with a host: the scheme in either case, "://", a host name (labels of letters,
// digits and inner hyphens, joined by dots) or a bracketed IPv6 address, an optional port, then nothing or a path,
// query or fragment; printable ASCII only, no blank. A path, a program, another scheme or junk is none.
bool IsWebPageAddress(std::string_view address);

// Hands a web page address to the host's browser; any other text opens nothing and says nothing, as a failed call.
void OpenWebPage(std::string_view address) noexcept;

}  // namespace vb
