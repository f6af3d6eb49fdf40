#pragma once
// The settings file's text: sections of key=value lines, with names and values escaped so any text survives.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vb::registry {

// Sections and keys are found ignoring case, as the Windows registry finds them; order is kept.
class IniDocument {
public:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };

  static IniDocument Parse(std::string_view text);
  std::string Serialize() const;

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  void Set(std::string_view section, std::string_view key, std::string_view value);
  bool EraseKey(std::string_view section, std::string_view key);
  // Removes the section and every section below it ("A\B" also takes "A\B\C"); false when none existed.
  bool EraseTree(std::string_view section);
  const Section* Find(std::string_view section) const;

private:
  Section* FindMutable(std::string_view section);
  std::vector<Section> sections_;
};

}  // namespace vb::registry
