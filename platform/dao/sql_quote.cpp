#include "platform/dao/sql_quote.h"

namespace vb::dao {

namespace {
std::string Enclose(const std::string& text, char open, char close) {
  std::string out(1, open);
  for (const char c : text) {
    out += c;
    if (c == close) out += c;
  }
  out += close;
  return out;
}
}  // namespace

// Grave accents, not double quotes: SQLite reads an unknown double-quoted name as a text value.
std::string QuoteIdent(const std::string& name) { return Enclose(name, '`', '`'); }
std::string QuoteString(const std::string& text) { return Enclose(text, '\'', '\''); }
std::string QuoteName(const std::string& name) { return Enclose(name, '[', ']'); }

}  // namespace vb::dao
