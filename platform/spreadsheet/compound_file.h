#pragma once
// A compound file (version 3, 512-byte sectors) of storages and streams, as a macro project is packed: streams
// under 4096 bytes go into the mini stream.

#include <cstdint>
#include <string>
#include <vector>

namespace vb::sheet {

class CompoundFile {
public:
  // A stream by its path from the root, "VBA/dir"; the storages on the way are made as needed.
  void AddStream(const std::string& path, std::vector<std::uint8_t> data);
  std::vector<std::uint8_t> Bytes() const;

private:
  struct Entry {
    std::string Name;
    bool Storage = false;
    std::vector<std::uint8_t> Data;
    std::vector<int> Children;
  };
  int ChildNamed(int storage, const std::string& name, bool makeStorage);
  std::vector<Entry> entries_{Entry{"Root Entry", true, {}, {}}};
};

}  // namespace vb::sheet
