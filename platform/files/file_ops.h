#pragma once
// Whole-file operations with VB's errors: exists, copy, delete (Kill), rename (Name ... As), folders, the current
// folder, size, date.

#include <cstdint>
#include <string_view>

#include "platform/files/attributes.h"
#include "platform/text/date_time.h"

namespace vb {

// A file (not a folder) at `path`; hidden and system files count only when `attributes` holds their bits, so the
// default sees hidden files and FileExists(p, vbNormal) does not.
bool FileExists(std::string_view path, int attributes = vbHidden | vbSystem);
bool FolderExists(std::string_view path);

// Copies over an existing file; the copy keeps the source's attributes and gets the archive bit.
// Errors: 53 no source, 76 no target folder, 75 a read-only, hidden or folder target, or a source that is no
// plain file (a pipe, a device, a socket), which is never read.
void FileCopy(std::string_view source, std::string_view destination);
// FileCopy onto whatever file the destination names, whatever its attributes: for the program's own files.
void CopyOver(std::string_view source, std::string_view destination);

// Deletes the files that the path's last part names (wildcards allowed). Hidden and system files are not seen (53),
// a read-only one is refused (75), nothing matching raises 53.
void Kill(std::string_view pathOrPattern);

// Name old As new: also moves between folders of one file system. 53 no file, 58 the new name exists,
// 74 another file system.
void Name(std::string_view oldPath, std::string_view newPath);

// 75 when the folder exists, 76 when its parent is missing.
void MkDir(std::string_view path);
// Makes every missing folder of the path; no error when it exists.
void MkDirs(std::string_view path);
// 76 when missing, 75 when not empty.
void RmDir(std::string_view path);
// The process's current folder (a program started afterwards starts in it); 76 when missing.
void ChDir(std::string_view path);

std::int64_t FileLen(std::string_view path);
DateTime FileDateTime(std::string_view path);

}  // namespace vb
