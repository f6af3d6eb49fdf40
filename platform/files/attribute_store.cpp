/*
 * Keeps the hidden, system and archive bits of files in one text store per folder, one line per
 * entry: the bits, device, inode, birth seconds and nanoseconds, then the escaped name. Each
 * change loads the whole store, edits the entry list and saves it again. An entry counts for a
 * file only when both its name and its identity match. A file without a matching entry gets the
 * bits an unmarked file has. Setting bits equal to those unmarked bits drops the entry, so the
 * store holds only files that differ from the default and is deleted once it empties.
 */
#include "platform/files/attribute_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "platform/files/attributes.h"
#include "platform/files/durable_replace.h"
#include "platform/files/path_parts.h"
#include "platform/files/work_file.h"
#include "platform/text/errors.h"
#include "platform/text/file_bytes.h"

namespace vb::files {

namespace {

// Two identities name the same file only when device, inode and birth time all agree; a zero birth
// time on both sides compares equal, so there device and inode alone decide.
struct Identity {
  unsigned long long dev = 0, ino = 0;
  long long bornSec = 0, bornNsec = 0;  // 0 where the file system keeps no birth time
  bool operator==(const Identity&) const = default;
};

struct Entry {
  int bits;
  Identity id;
  std::string name;
};

// Device and inode come from the caller's stat; the birth time is asked of statx separately and
// stays 0 when the call fails or the file system does not report it.
Identity IdentityOf(const std::string& path, const struct stat& st) {
  Identity id{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino), 0, 0};
  struct statx sx{};
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME)) {
    id.bornSec = sx.stx_btime.tv_sec;
    id.bornNsec = sx.stx_btime.tv_nsec;
  }
  return id;
}

std::string StorePath(const std::string& folder) { return folder + "/" + kAttributeStoreName; }

// Names may hold any byte but '/' and NUL; escape the few that would break a line.
std::string EscapeName(const std::string& name) {
  std::string out;
  for (char c : name) {
    // Escaping '%' itself keeps decoding unambiguous: a name "50%" followed by a newline is stored
    // as "50%25%0A".
    if (c == '%') out += "%25";
    else if (c == '\n') out += "%0A";
    else if (c == '\r') out += "%0D";
    else out += c;
  }
  return out;
}

std::string UnescapeName(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A '%' with fewer than two characters after it is kept as it is; otherwise the next two
    // characters are read as hex, so "%0A" gives a newline.
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::vector<Entry> Load(const std::string& folder) {
  std::vector<Entry> entries;
  std::string text;
  try {
    // A store that cannot be read counts as empty, so every file in the folder gets its unmarked
    // bits.
    text = ReadBinaryFile(StorePath(folder));
  } catch (const VbError&) {
    return entries;
  }
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    Entry e{};
    // A line without all five numbers is skipped rather than failing the whole load.
    if (!(fields >> e.bits >> e.id.dev >> e.id.ino >> e.id.bornSec >> e.id.bornNsec)) continue;
    // Drops the single space between the numbers and the name, so a name may begin with or hold
    // spaces.
    fields.get();
    std::getline(fields, e.name);
    e.name = UnescapeName(e.name);
    entries.push_back(std::move(e));
  }
  return entries;
}

// Put in place for good, so that neither a crash nor a power loss leaves half a store.
void Save(const std::string& folder, const std::vector<Entry>& entries) {
  std::string path = StorePath(folder);
  // An empty list removes the store instead of writing an empty file.
  if (entries.empty()) {
    ::unlink(path.c_str());
    return;
  }
  std::string text;
  for (const auto& e : entries) {
    text += std::to_string(e.bits) + ' ' + std::to_string(e.id.dev) + ' ' + std::to_string(e.id.ino) + ' ' +
            std::to_string(e.id.bornSec) + ' ' + std::to_string(e.id.bornNsec) + ' ' + EscapeName(e.name) + '\n';
  }
  WorkFile work(path);
  work.Write(text);
  work.PutOwnFileInPlace();
}

int UnmarkedBits(const std::string& path, const struct stat& st) {
  // A plain file is unmarked with the archive bit, a folder with none; a dot name adds hidden, so
  // ".profile" gives 32 | 2 = 34.
  int bits = S_ISDIR(st.st_mode) ? 0 : vbArchive;
  if (SplitPath(path).name.starts_with('.')) bits |= vbHidden;
  return bits;
}

void EraseName(std::vector<Entry>& entries, const std::string& name) {
  std::erase_if(entries, [&](const Entry& e) { return e.name == name; });
}

std::optional<Entry> Lookup(const std::string& path, const Identity& id) {
  auto [folder, name] = SplitPath(path);
  for (auto& e : Load(folder)) {
    // An entry under this name with another identity belongs to a file that was replaced; it is
    // ignored here and stays in the store until this name is stored or forgotten.
    if (e.name == name && e.id == id) return e;
  }
  return std::nullopt;
}

void Store(const std::string& path, const Identity& id, int bits) {
  auto [folder, name] = SplitPath(path);
  auto entries = Load(folder);
  // Any older entry under the name is removed first, so each name has at most one entry after a
  // store.
  EraseName(entries, name);
  entries.push_back({bits, id, name});
  Save(folder, entries);
}

}  // namespace

bool IsOwnFile(std::string_view name) { return name.starts_with(kOwnFilePrefix); }

int BitsOf(const std::string& path, const struct stat& st) {
  if (auto e = Lookup(path, IdentityOf(path, st))) return e->bits;
  return UnmarkedBits(path, st);
}

void SetBits(const std::string& path, const struct stat& st, int bits) {
  if (bits == UnmarkedBits(path, st)) ForgetBits(path);
  else Store(path, IdentityOf(path, st), bits);
}

void ForgetBits(const std::string& path) {
  auto [folder, name] = SplitPath(path);
  auto entries = Load(folder);
  auto before = entries.size();
  EraseName(entries, name);
  // Saves only when an entry was removed, so forgetting a name that has none never creates or
  // rewrites the store.
  if (entries.size() != before) Save(folder, entries);
}

void MoveBits(const std::string& from, const std::string& to) {
  struct stat st{};
  // The identity is read from the renamed file at `to`; a rename keeps inode and birth time, so it
  // matches the entry recorded under `from`. When `to` cannot be stat'd nothing changes.
  if (::stat(to.c_str(), &st) != 0) return;
  Identity id = IdentityOf(to, st);
  auto entry = Lookup(from, id);
  ForgetBits(from);
  // Without an entry for the moved file, any entry left under `to` by the file it replaced is
  // dropped.
  if (entry) Store(to, id, entry->bits);
  else ForgetBits(to);
}

}  // namespace vb::files
