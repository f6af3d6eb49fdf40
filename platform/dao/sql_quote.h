#pragma once
// Quoting of names and values, so that no name or value can change the statement it goes into.

#include <string>

namespace vb::dao {

std::string QuoteIdent(const std::string& name);   // SQLite: `name`, grave accents doubled
std::string QuoteString(const std::string& text);  // SQLite and Jet: 'text', quotes doubled
// A name for the Jet SQL this layer reads: [name], with "]" written "]]".
std::string QuoteName(const std::string& name);

}  // namespace vb::dao
