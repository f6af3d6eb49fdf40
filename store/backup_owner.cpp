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

// A line names the backup of its identity; a note of one line without one, as older notes are, the backup there.
std::string OwnerIn(const std::vector<OwnerLine>& lines) {
  const std::string standing = vb::files::FileIdentity(BackupFile());
  for (const OwnerLine& l : lines)
    if (l.backup.empty() ? lines.size() == 1 : l.backup == standing) return l.seasonFile;
  return "";
}

}  // namespace

void NoteComingBackup(const std::string& work, const std::string& seasonFile) {
  std::vector<OwnerLine> lines;
  if (const std::string standing = BackupOwner(); !standing.empty())
    lines.push_back({vb::files::FileIdentity(BackupFile()), standing});
  lines.push_back({vb::files::FileIdentity(work), seasonFile});
  WriteNote(lines);
}

void NoteBackupOwner(const std::string& seasonFile) {
  WriteNote({{vb::files::FileIdentity(BackupFile()), seasonFile}});
}

std::string BackupOwner() { return FileThere(BackupFile()) ? OwnerIn(ReadNote()) : ""; }

}  // namespace vd
