#include "store/backup_owner.h"

#include <sstream>
#include <vector>

#include "platform/files/attributes.h"
#include "platform/files/file_identity.h"
#include "platform/text/file_bytes.h"
#include "store/file_swap.h"
#include "store/season_files.h"
#include "store/season_layout.h"

namespace vd {

namespace {

struct OwnerLine {
  std::string backup;  // the backup's identity
  std::string seasonFile;
};

std::vector<OwnerLine> ReadNote() {
  std::vector<OwnerLine> lines;
  if (!FileThere(BackupOwnerFile())) return lines;
  std::istringstream in(vb::ReadBinaryFile(BackupOwnerFile()));
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) lines.push_back({"", line});
    else lines.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return lines;
}

void WriteNote(const std::vector<OwnerLine>& lines) {
  std::string text;
  for (const OwnerLine& l : lines) text += l.backup + "\t" + l.seasonFile + "\n";
  ReplaceThrough(BackupOwnerFile(), [&](const std::string& work) {
    vb::WriteBinaryFile(work, text);
    vb::SetAttr(work, vb::vbHidden | vb::vbArchive);
  });
}

// A note of one line names the backup there, whatever its identity now: a copied or restored folder gives the backup
// a new one. Two lines stand only while one backup replaces the other, and the identity tells which is there.
std::string OwnerIn(const std::vector<OwnerLine>& lines) {
  if (lines.size() == 1) return lines.front().seasonFile;
  const std::string standing = vb::files::FileIdentity(BackupFile());
  for (const OwnerLine& l : lines)
    if (!l.backup.empty() && l.backup == standing) return l.seasonFile;
  return "";
}

}  // namespace

// A backup there keeps its line, its owner none when it has none, so that the coming one's line is never read as its.
void NoteComingBackup(const std::string& work, const std::string& seasonFile) {
  std::vector<OwnerLine> lines;
  if (FileThere(BackupFile())) lines.push_back({vb::files::FileIdentity(BackupFile()), BackupOwner()});
  lines.push_back({vb::files::FileIdentity(work), seasonFile});
  WriteNote(lines);
}

void NoteBackupOwner(const std::string& seasonFile) {
  WriteNote({{vb::files::FileIdentity(BackupFile()), seasonFile}});
}

std::string BackupOwner() { return FileThere(BackupFile()) ? OwnerIn(ReadNote()) : ""; }

}  // namespace vd
