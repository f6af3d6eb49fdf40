// The names of files dropped on the grid or the picks window, one path a line, as the picks loaders take them: a
// path repaired of doubled slashes has none left and keeps everything else; a picks file's name gives the player it
// is named after, and the file, in any folder, is found for that player; a mail's name is a picks file's name; a name
// put in a folder keeps the name at its end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/oracle.h"
#include "picks/picks_file_names.h"

namespace {

using vd::fuzz::Expect;

std::string WithoutSlashes(const std::string& path) {
  std::string kept;
  for (const char c : path)
    if (c != '/') kept += c;
  return kept;
}

void CheckPath(const std::string& path) {
  const std::string repaired = vd::RepairDroppedPath(path);
  Expect(repaired.find("//") == std::string::npos, "a repaired path holds no doubled slash");
  Expect(WithoutSlashes(repaired) == WithoutSlashes(path), "a repaired path loses nothing but slashes");
  Expect((repaired.find('/') == std::string::npos) == (path.find('/') == std::string::npos),
         "a repaired path keeps a slash where it had slashes");
  Expect(!vd::IsMailFileName(path) || vd::IsPicksFileName(path), "a mail's name is a picks file's name");
  const std::string name = path.substr(path.find_last_of('/') + 1);
  const std::string player = vd::PlayerOfFileName(name);
  if (vd::IsPicksFileName(name) && !player.empty())
    Expect(vd::FileNamedAfter("/home/pool/" + name, player), "a picks file is found for the player it is named after");
  const std::string inFolder = vd::PathInFolder("/home/pool", name);
  Expect(inFolder.ends_with("/" + name), "a name put in a folder ends the path");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string paths(reinterpret_cast<const char*>(data), size);
  for (std::size_t from = 0; from <= paths.size();) {
    const std::size_t end = std::min(paths.find('\n', from), paths.size());
    CheckPath(paths.substr(from, end - from));
    from = end + 1;
  }
  return 0;
}
