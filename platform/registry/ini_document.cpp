/*
 * Parses settings text into an ordered list of sections, each an ordered list of key/value pairs,
 * and writes that list back out. Parse undoes what Serialize's escaping wrote. Find, Get, Set,
 * EraseKey and EraseTree search the list linearly and compare names with SameText. A section with
 * no entries stays in memory, but Serialize leaves it out.
 */
#include "platform/registry/ini_document.h"

#include <algorithm>
#include <cctype>

#include "platform/text/search.h"
#include "platform/text/utf8.h"

namespace vb::registry {

namespace {

// Percent-escapes what would break the line structure: line ends, the markers of sections, keys and comments, and
// the blanks and tabs at a key's ends, which reading trims.
std::string Escape(std::string_view s, bool isKey) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    std::size_t length = utf8::CharLength(s, i);
    // A whole multibyte UTF-8 character is copied unchanged, so only single bytes can be escaped.
    if (length > 1) {
      out += s.substr(i, length);
      i += length - 1;
      continue;
    }
    bool strayByte = static_cast<unsigned char>(c) >= 0x80;
    // Keys also escape '=', ';' and '#', so the first '=' on a line always ends the key and a key
    // can never start a comment. For example, the key " a=b" is written as "%20a%3Db".
    bool special = strayByte || c == '%' || c == '\r' || c == '\n' || c == '[' || c == ']' ||
                   (isKey && (c == '=' || c == ';' || c == '#' ||
                              ((i == 0 || i + 1 == s.size()) && (c == ' ' || c == '\t'))));
    if (special) {
      static const char* hex = "0123456789ABCDEF";
      out += '%';
      out += hex[static_cast<unsigned char>(c) >> 4];
      out += hex[static_cast<unsigned char>(c) & 15];
    } else {
      out += c;
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

std::string Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Only '%' followed by two hex digits is decoded, so a stray '%' is kept: "50%" reads back as
    // "50%".
    if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument doc;
  Section* current = nullptr;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view trimmed = Trimmed(line);
    // Skips blank lines and lines whose first non-blank character is ';' or '#'.
    if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') continue;
    if (trimmed.front() == '[' && trimmed.back() == ']') {
      std::string name = Unescape(trimmed.substr(1, trimmed.size() - 2));
      // A section header seen again, in any case, adds to the first section of that name rather
      // than making a second one.
      current = doc.FindMutable(name);
      if (!current) current = &doc.sections_.emplace_back(Section{name, {}});
      continue;
    }
    std::size_t eq = line.find('=');
    // Lines before the first header and lines without '=' are dropped.
    if (!current || eq == std::string_view::npos) continue;
    // Only the key is trimmed, so the value keeps its blanks, which Escape writes unchanged. A key
    // repeated in the text is stored twice, and lookups find the first copy.
    std::string key = Unescape(Trimmed(line.substr(0, eq)));
    current->entries.emplace_back(key, Unescape(line.substr(eq + 1)));
  }
  return doc;
}

std::string IniDocument::Serialize() const {
  std::string out;
  for (const auto& section : sections_) {
    // A section emptied by EraseKey is not written, so it is gone after the next Parse.
    if (section.entries.empty()) continue;
    if (!out.empty()) out += '\n';
    out += '[' + Escape(section.name, false) + "]\n";
    for (const auto& [key, value] : section.entries) out += Escape(key, true) + '=' + Escape(value, false) + '\n';
  }
  return out;
}

const IniDocument::Section* IniDocument::Find(std::string_view section) const {
  for (const auto& s : sections_) {
    if (SameText(s.name, section)) return &s;
  }
  return nullptr;
}

IniDocument::Section* IniDocument::FindMutable(std::string_view section) {
  return const_cast<Section*>(std::as_const(*this).Find(section));
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
  const Section* s = Find(section);
  if (!s) return std::nullopt;
  for (const auto& [k, v] : s->entries) {
    if (SameText(k, key)) return v;
  }
  return std::nullopt;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  Section* s = FindMutable(section);
  if (!s) s = &sections_.emplace_back(Section{std::string(section), {}});
  for (auto& [k, v] : s->entries) {
    if (SameText(k, key)) {
      // Only the value changes; the key keeps its stored spelling. Set("S", "NAME", v) on an entry
      // stored as "Name" leaves it "Name".
      v = value;
      return;
    }
  }
  s->entries.emplace_back(std::string(key), std::string(value));
}

bool IniDocument::EraseKey(std::string_view section, std::string_view key) {
  Section* s = FindMutable(section);
  if (!s) return false;
  // Removes only the first matching key, and the section stays even if it is left empty.
  auto it = std::find_if(s->entries.begin(), s->entries.end(), [&](const auto& e) { return SameText(e.first, key); });
  if (it == s->entries.end()) return false;
  s->entries.erase(it);
  return true;
}

bool IniDocument::EraseTree(std::string_view section) {
  // The size test needs at least one character after the backslash. So "App\Sec" also removes
  // "app\sec\Sub" but not "App\Second".
  std::string prefix = std::string(section) + "\\";
  auto below = [&](const Section& s) {
    return SameText(s.name, section) ||
           (s.name.size() > prefix.size() && SameText(std::string_view(s.name).substr(0, prefix.size()), prefix));
  };
  auto it = std::remove_if(sections_.begin(), sections_.end(), below);
  bool any = it != sections_.end();
  sections_.erase(it, sections_.end());
  return any;
}

}  // namespace vb::registry
