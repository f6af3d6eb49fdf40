#pragma once
// Season names and file names: the default season, the ".vdr" extension, and names that could leave the program folder.

#include <string>

#include "platform/files/attributes.h"

namespace vd {

inline constexpr const char* SeasonExtension = ".vdr";

// "Vandreth " and the year of the host clock, the previous year while it is January.
std::string DefaultSeasonName();

// The name with ".vdr" appended unless its last four characters already are ".vdr" (ignoring case).
std::string WithSeasonExtension(const std::string& name);

// The season file that a stored name means, for every step that reads the setting Last: trimmed, with ".vdr", and
// a name over 39 characters cut to its first 35 and ".vdr".
std::string NormalisedLast(const std::string& stored);

// The season's name: the file name without its last four characters when it contains ".vdr" (ignoring case).
std::string SeasonNameOf(const std::string& fileName);

// A name that holds a path character (backslash, slash, colon) or nothing but the extension.
bool NamesAPath(const std::string& fileName);

// The program folder's season file that a name means, in the letter case it lies there. The season list shows a
// file by its name before the extension and compares names ignoring case, so every spelling of a listed name means
// one file: the name spelt so when a file has it, else the first name in the list that differs only in case; and of
// that name's files the one ending in ".vdr", else the first with its extension in other capitals (a file carried
// over from another medium may end in ".VDR"). "" when there is none.
// `attributes` as for a folder listing: hidden (and system) files count only when asked for.
std::string ProgramFolderFileNamed(const std::string& fileName, int attributes = vb::vbHidden);

}  // namespace vd
