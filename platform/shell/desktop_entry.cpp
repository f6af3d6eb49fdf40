/*
 * Turns a file into the command that opens it in the desktop's default program by reading the
 * freedesktop files directly. MimeTypeOfFile picks a type from the globs2 files of the data
 * folders. DefaultDesktopEntry looks that type up in the mimeapps lists, and if none has it, scans
 * the desktop entries whose MimeType key lists it. DesktopEntryCommand then unescapes the entry's
 * Exec line, splits it into words and fills in its field codes. Every call reads the XDG
 * environment variables afresh, so nothing is cached between calls.
 */
#include "platform/shell/desktop_entry.h"

#include <cstdlib>
#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <map>

namespace vb {

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable and an empty one both come back as "", and every caller treats "" as "use
  // the default".
  return v ? v : "";
}

std::string Home() { return Env("HOME"); }

// Empty parts are dropped, so "a::b" gives {"a","b"} and a trailing separator, as in
// "text/plain;", adds nothing.
std::vector<std::string> SplitList(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c != separator) {
      part += c;
      continue;
    }
    if (!part.empty()) parts.push_back(part);
    part.clear();
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

std::string DataHome() {
  const std::string v = Env("XDG_DATA_HOME");
  return v.empty() ? Home() + "/.local/share" : v;
}

std::string ConfigHome() {
  const std::string v = Env("XDG_CONFIG_HOME");
  return v.empty() ? Home() + "/.config" : v;
}

// The data folders, most important first: the user's, then the system's.
std::vector<std::string> DataFolders() {
  std::vector<std::string> folders{DataHome()};
  const std::string dirs = Env("XDG_DATA_DIRS");
  // The user's folder stays first, so its files win over the system's in every lookup that walks
  // these folders in order.
  for (const std::string& d : SplitList(dirs.empty() ? "/usr/local/share:/usr/share" : dirs, ':')) folders.push_back(d);
  return folders;
}

std::vector<std::string> ConfigFolders() {
  std::vector<std::string> folders{ConfigHome()};
  const std::string dirs = Env("XDG_CONFIG_DIRS");
  for (const std::string& d : SplitList(dirs.empty() ? "/etc/xdg" : dirs, ':')) folders.push_back(d);
  return folders;
}

std::string Trimmed(const std::string& s) {
  // Carriage returns are stripped with blanks and tabs, so a file with CRLF line ends reads like
  // one with LF.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The keys of one group of a desktop-entry style file ("[Default Applications]", "[Desktop Entry]").
std::map<std::string, std::string> ReadGroup(const std::string& path, const std::string& group) {
  std::map<std::string, std::string> keys;
  // A missing or unreadable file fails the first getline and yields an empty map.
  std::ifstream in(path);
  std::string line;
  bool inGroup = false;
  while (std::getline(in, line)) {
    line = Trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      // Only an exact header matches, and any other header ends the group; a group that appears
      // twice is read both times.
      inGroup = line == "[" + group + "]";
      continue;
    }
    const auto eq = line.find('=');
    // The split is at the first '=', so a value may hold '='. emplace keeps the first of a
    // repeated key. Localised keys such as "Name[de]" stay separate keys and never match "Name".
    if (inGroup && eq != std::string::npos) keys.emplace(Trimmed(line.substr(0, eq)), Trimmed(line.substr(eq + 1)));
  }
  return keys;
}

bool MatchesGlob(const std::string& glob, const std::string& name, bool caseSensitive) {
  // fnmatch returns 0 on a match; without the case flag, "*.TXT" also matches "notes.txt".
  return ::fnmatch(glob.c_str(), name.c_str(), caseSensitive ? 0 : FNM_CASEFOLD) == 0;
}

// A desktop file id ("org.example.Viewer.desktop") in the applications folders; a dash may stand for a subfolder.
std::string FindEntry(const std::string& id) {
  // The whole id is tried in each folder before its dashed forms, and the data folders are tried
  // in order, user first.
  for (const std::string& folder : DataFolders()) {
    const fs::path apps = fs::path(folder) / "applications";
    std::error_code ec;
    if (fs::is_regular_file(apps / id, ec)) return (apps / id).string();
    std::string nested = id;
    // Only one dash is turned into a slash at a time and is restored afterwards:
    // "kde-foo-bar.desktop" tries "kde/foo-bar.desktop" and then "kde-foo/bar.desktop".
    for (auto dash = nested.find('-'); dash != std::string::npos; dash = nested.find('-', dash + 1)) {
      nested[dash] = '/';
      if (fs::is_regular_file(apps / nested, ec)) return (apps / nested).string();
      nested[dash] = '-';
    }
  }
  return "";
}

// The first listed entry that exists.
std::string FirstListedEntry(const std::string& list) {
  // An id that no folder holds is skipped, so a stale first choice falls through to the next id in
  // the list.
  for (const std::string& id : SplitList(list, ';')) {
    const std::string path = FindEntry(id);
    if (!path.empty()) return path;
  }
  return "";
}

// The order is each config folder's mimeapps.list, then each data folder's
// applications/mimeapps.list, then each data folder's defaults.list, so a user's config list
// outranks every other list.
std::vector<std::string> MimeAppsLists() {
  std::vector<std::string> lists;
  for (const std::string& folder : ConfigFolders()) lists.push_back(folder + "/mimeapps.list");
  for (const std::string& folder : DataFolders()) lists.push_back(folder + "/applications/mimeapps.list");
  for (const std::string& folder : DataFolders()) lists.push_back(folder + "/applications/defaults.list");
  return lists;
}

// The first entry of the applications folders whose MimeType names the type.
std::string EntryNamingType(const std::string& mimeType) {
  for (const std::string& folder : DataFolders()) {
    std::error_code ec;
    // The error-code overload makes a missing applications folder an empty walk instead of a
    // throw. The order of entries within a folder is the iterator's, which the standard leaves
    // unspecified.
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(fs::path(folder) / "applications", ec)) {
      if (e.path().extension() != ".desktop") continue;
      const auto keys = ReadGroup(e.path().string(), "Desktop Entry");
      const auto types = keys.find("MimeType");
      if (types == keys.end()) continue;
      // The comparison is exact, so case must match and an alias or parent type does not count.
      for (const std::string& t : SplitList(types->second, ';'))
        if (t == mimeType) return e.path().string();
    }
  }
  return "";
}

// The value escapes of a desktop entry: \s \n \t \r \\.
std::string Unescaped(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A lone trailing backslash is kept as it is.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char c = value[++i];
    if (c == 's') out += ' ';
    else if (c == 'n') out += '\n';
    else if (c == 't') out += '\t';
    else if (c == 'r') out += '\r';
    else if (c == '\\') out += '\\';
    else out += std::string{'\\', c};  // the Exec line's own quoting reads it
  }
  return out;
}

// The Exec line's words: blanks part them, double quotes keep a word whole with \" \` \$ \\ escaped inside.
std::vector<std::string> ExecWords(const std::string& exec) {
  // Example: `prog "a b" c` gives {"prog","a b","c"}. A backslash counts only inside quotes;
  // outside them it stays in the word.
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, started = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (quoted && c == '\\' && i + 1 < exec.size()) {
      word += exec[++i];
    } else if (c == '"') {
      // An empty pair of quotes still starts a word, so `""` yields an empty word.
      quoted = !quoted;
      started = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (started) words.push_back(word);
      word.clear();
      started = false;
    } else {
      word += c;
      started = true;
    }
  }
  if (started) words.push_back(word);
  return words;
}

// FileUsed records whether any field code placed the file, so DesktopEntryCommand appends the file
// only when none did.
struct EntryFields {
  std::string File, Icon, Name, Entry;
  bool FileUsed = false;
};

// One word with its field codes filled in; a word that is only %i may become two, a deprecated code nothing.
void AddWord(std::vector<std::string>& argv, const std::string& word, EntryFields& f) {
  // A list code standing alone puts the file in as one argument, even when its path holds blanks.
  if (word == "%f" || word == "%F" || word == "%u" || word == "%U") {
    argv.push_back(f.File);
    f.FileUsed = true;
    return;
  }
  if (word == "%i") {
    if (!f.Icon.empty()) argv.insert(argv.end(), {"--icon", f.Icon});
    return;
  }
  // Inside a longer word, any other code is dropped together with its percent sign, %F and %U
  // included. A word that ends up empty is not added at all.
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%' || i + 1 == word.size()) {
      out += word[i];
      continue;
    }
    const char code = word[++i];
    if (code == '%') out += '%';
    else if (code == 'c') out += f.Name;
    else if (code == 'k') out += f.Entry;
    else if (code == 'f' || code == 'u') {
      out += f.File;
      f.FileUsed = true;
    }
  }
  if (!out.empty()) argv.push_back(out);
}

}  // namespace

std::string MimeTypeOfFile(std::string_view path) {
  const std::string name = fs::path(std::string(path)).filename().string();
  std::string best;
  int bestWeight = -1;
  std::size_t bestLength = 0;
  for (const std::string& folder : DataFolders()) {
    std::ifstream in(folder + "/mime/globs2");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      const std::vector<std::string> f = SplitList(line, ':');
      if (f.size() < 3) continue;
      // A weight that is not a number reads as 0.
      const int weight = std::atoi(f[0].c_str());
      const bool caseSensitive = f.size() > 3 && f[3].find("cs") != std::string::npos;
      if (!MatchesGlob(f[2], name, caseSensitive)) continue;
      // A higher weight wins, and on equal weights the longer glob wins. For "a.tar.gz",
      // "50:…:*.tar.gz" (8 characters) beats "50:…:*.gz" (4). On an exact tie, the first line read
      // wins.
      if (weight > bestWeight || (weight == bestWeight && f[2].size() > bestLength)) {
        best = f[1];
        bestWeight = weight;
        bestLength = f[2].size();
      }
    }
    // The search stops at the first folder with any match, so even a low-weight user glob beats a
    // higher-weight system one.
    if (!best.empty()) return best;  // the user's globs come before the system's
  }
  return best;
}

std::string DefaultDesktopEntry(std::string_view mimeType) {
  // An empty type returns at once, without reading any list.
  if (mimeType.empty()) return "";
  const std::string type(mimeType);
  for (const std::string& list : MimeAppsLists()) {
    const auto keys = ReadGroup(list, "Default Applications");
    const auto listed = keys.find(type);
    // When the type's listed ids all fail, the next list is tried before the scan of entries.
    if (listed == keys.end()) continue;
    const std::string path = FirstListedEntry(listed->second);
    if (!path.empty()) return path;
  }
  return EntryNamingType(type);
}

std::vector<std::string> DesktopEntryCommand(const std::string& entryPath, const std::string& file) {
  const auto keys = ReadGroup(entryPath, "Desktop Entry");
  const auto exec = keys.find("Exec");
  if (exec == keys.end()) return {};
  // A program for a terminal needs one the desktop's opener knows how to start.
  if (auto terminal = keys.find("Terminal"); terminal != keys.end() && terminal->second == "true") return {};
  EntryFields fields{file, "", "", entryPath};
  // Only the unlocalised Icon and Name keys are read.
  if (auto icon = keys.find("Icon"); icon != keys.end()) fields.Icon = Unescaped(icon->second);
  if (auto name = keys.find("Name"); name != keys.end()) fields.Name = Unescaped(name->second);
  std::vector<std::string> argv;
  // Unescaping comes before splitting, so an \s in the value parts words as a blank does unless it
  // sits inside quotes.
  for (const std::string& word : ExecWords(Unescaped(exec->second))) AddWord(argv, word, fields);
  if (argv.empty()) return {};
  if (!fields.FileUsed) argv.push_back(file);
  return argv;
}

std::vector<std::string> DefaultApplicationCommand(const std::string& file) {
  const std::string entry = DefaultDesktopEntry(MimeTypeOfFile(file));
  // When no type or entry is found, the entry is "", and so is the command.
  return entry.empty() ? std::vector<std::string>{} : DesktopEntryCommand(entry, file);
}

}  // namespace vb
