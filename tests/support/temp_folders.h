#pragma once
// A fresh temporary folder per test, with the program, settings and known folders pointed into it through the
// environment; the old environment comes back and the folder goes when the object does.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vb::test {

class TempFolders {
public:
  TempFolders();
  ~TempFolders();
  TempFolders(const TempFolders&) = delete;
  TempFolders& operator=(const TempFolders&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Program() const { return root_ / "program"; }
  std::filesystem::path Config() const { return root_ / "config"; }
  std::filesystem::path Data() const { return root_ / "data"; }
  std::filesystem::path Windows() const { return root_ / "windows"; }
  std::filesystem::path System() const { return root_ / "windows" / "system"; }
  std::filesystem::path Fonts() const { return root_ / "windows" / "fonts"; }
  std::filesystem::path Drive() const { return root_ / "drive"; }
  std::filesystem::path Home() const { return root_ / "home"; }
  // The mount table the drive lists read, empty at first: a test writes the volumes it wants listed.
  std::filesystem::path MountTable() const { return root_ / "mounts"; }

  // Writes a file (folders made as needed) and returns its path.
  std::filesystem::path Write(const std::filesystem::path& relative, const std::string& content) const;

private:
  void Set(const char* name, const std::filesystem::path& value);
  void SetVariable(const char* name, const std::string& value);
  std::filesystem::path root_;
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace vb::test
