#pragma once
// A new season's file, made under its work name and held open there: it takes its own name only once its content is
// whole, and goes when it never does, so that a kill or a failure before then leaves no season of that name.

#include <memory>
#include <string>

namespace vb::dao {
class Database;
}

namespace vd {

class NewSeasonFile {
public:
  // `replaces`: the file takes `path`'s name over a file there; else a file found there refuses it (3204).
  NewSeasonFile(vb::dao::Database made, std::string work, std::string path, bool replaces);
  ~NewSeasonFile();  // unless put in place: closed, and its work file taken away
  NewSeasonFile(const NewSeasonFile&) = delete;
  NewSeasonFile& operator=(const NewSeasonFile&) = delete;

  vb::dao::Database& Db() { return *db_; }
  // The file under its own name, durably, held there as an exclusive open holds it.
  std::unique_ptr<vb::dao::Database> PutInPlace();

private:
  std::unique_ptr<vb::dao::Database> db_;
  std::string work_;
  std::string path_;
  bool replaces_;
};

}  // namespace vd
