#pragma once
// A disk that fills up under one file: while a FullDisk lives, every database connection opened goes through a file
// layer over the real one, and writes that would take that file past `room` bytes fail as on a full disk.

#include <string>

namespace vb::test {

class FullDisk {
public:
  FullDisk(const std::string& path, long long room);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
};

}  // namespace vb::test
