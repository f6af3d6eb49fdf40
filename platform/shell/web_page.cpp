/*
 * Checks that text is an http or https address with a well-formed host, and only then hands it to
 * the host's browser. IsWebPageAddress rejects any blank or non-ASCII byte, splits off the scheme
 * at "://", and cuts the authority at the first "/", "?" or "#". Authority then splits off an
 * optional port and tests the host as dotted labels or as a bracketed IPv6 form.
 */
#include "platform/shell/web_page.h"

#include <algorithm>
#include <string>

#include "platform/forms/host.h"
#include "platform/text/strings.h"

namespace vb {
namespace {

// Blanks, control characters, DEL and bytes at or above 0x80 all fail, whether char is signed or
// not.
bool Printable(char c) { return c > ' ' && c < 0x7F; }
bool Alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool Hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool HostLabel(std::string_view label) {
  if (label.empty() || label.front() == '-' || label.back() == '-') return false;
  return std::all_of(label.begin(), label.end(), [](char c) { return Alnum(c) || c == '-'; });
}

bool HostName(std::string_view host) {
  // "example.com" checks "example" and then "com". "a..b" and "a." fail on their empty label.
  while (true) {
    const auto dot = host.find('.');
    if (!HostLabel(host.substr(0, dot))) return false;
    if (dot == std::string_view::npos) return true;
    host.remove_prefix(dot + 1);
  }
}

bool Ipv6(std::string_view host) {
  // Accepts brackets around hex digits, colons and dots with at least one colon, as in "[::1]".
  // The size check of at least 4 requires two inner characters.
  if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
  host = host.substr(1, host.size() - 2);
  return host.find(':') != std::string_view::npos &&
         std::all_of(host.begin(), host.end(), [](char c) { return Hex(c) || c == ':' || c == '.'; });
}

// host, or host:port
bool Authority(std::string_view authority) {
  const auto close = authority.rfind(']');
  const auto colon = authority.rfind(':');
  std::string_view host = authority;
  // A colon counts as the port separator only after the last ']', so "[::1]" has no port and
  // "[::1]:8080" has the port "8080".
  if (colon != std::string_view::npos && (close == std::string_view::npos || colon > close)) {
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    host = authority.substr(0, colon);
  }
  return HostName(host) || Ipv6(host);
}

}  // namespace

bool IsWebPageAddress(std::string_view address) {
  if (!std::all_of(address.begin(), address.end(), Printable)) return false;
  const auto sep = address.find("://");
  if (sep == std::string_view::npos) return false;
  const std::string scheme = LCase(address.substr(0, sep));
  if (scheme != "http" && scheme != "https") return false;
  const std::string_view rest = address.substr(sep + 3);
  return Authority(rest.substr(0, rest.find_first_of("/?#")));
}

void OpenWebPage(std::string_view address) noexcept {
  try {
    if (IsWebPageAddress(address)) host().OpenUrl(std::string(address));
  } catch (...) {
    // the shell's open reports nothing
  }
}

}  // namespace vb
