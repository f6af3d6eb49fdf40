// The settings file as the program reads it (line by line, UTF-8 else Windows-1252) and writes it, its lines taken
// as the program's own section with any sections they open after it: a document parsed, written and parsed again
// writes the same; a value set under a key made of the text reads back from the document and through the file; and
// every option start-up loads is one of its valid texts or its default.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/settings/settings.h"
#include "fuzz/support/oracle.h"
#include "fuzz/support/scratch_folder.h"
#include "platform/registry/ini_document.h"
#include "platform/registry/settings.h"
#include "platform/text/text_file.h"
#include "platform/vb_error.h"

namespace {

using vb::registry::IniDocument;
using vd::fuzz::Expect;

// A key and a value from the text: its first line and all of it.
struct Entry {
  std::string Key;
  std::string Value;
};

Entry EntryOf(const std::string& text) { return {text.substr(0, text.find('\n')), text}; }

void CheckDocument(const std::string& text, const std::string& section, const Entry& entry) {
  IniDocument document = IniDocument::Parse(text);
  const std::string written = document.Serialize();
  Expect(IniDocument::Parse(written).Serialize() == written, "a settings file written and read again writes the same");
  document.Set(section, entry.Key, entry.Value);
  Expect(document.Get(section, entry.Key) == entry.Value, "a value set reads back");
  Expect(IniDocument::Parse(document.Serialize()).Get(section, entry.Key) == entry.Value,
         "a value set reads back once written");
}

void CheckFile(const std::string& text, const Entry& entry) {
  vd::fuzz::WriteScratchFile("vandreth/settings.ini", text);
  for (const vd::SettingEntry& setting : vd::Settings) {
    if (!setting.Valid) continue;
    const std::string loaded = vd::ValidOrDefault(setting.Name);
    Expect(loaded == setting.Default || setting.Valid(loaded), "an option loads a valid text or its default");
  }
  if (entry.Key.empty()) return;  // refused with error 5, as the registry refuses it
  vb::SaveSetting(vd::SettingsAppName(), vd::SettingsSection, entry.Key, entry.Value);
  Expect(vb::GetSetting(vd::SettingsAppName(), vd::SettingsSection, entry.Key) == entry.Value,
         "a value saved reads back from the file");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("XDG_CONFIG_HOME", vd::fuzz::ScratchFolder().c_str(), 1);
  std::filesystem::create_directories(vd::fuzz::ScratchFile("vandreth"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string section = vd::SettingsAppName() + "\\" + std::string(vd::SettingsSection);
  const std::string text = "[" + section + "]\n" + vd::fuzz::Bytes(data, size);
  const Entry entry = EntryOf(vb::DecodeFileText(vd::fuzz::Bytes(data, size)));
  CheckDocument(vb::DecodeFileText(text), section, entry);
  CheckFile(text, entry);
  return 0;
}
