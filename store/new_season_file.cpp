#include "store/new_season_file.h"

#include <filesystem>
#include <system_error>

#include "platform/dao/dao.h"
#include "store/file_swap.h"

namespace vd {

NewSeasonFile::NewSeasonFile(vb::dao::Database made, std::string work, std::string path, bool replaces)
    : db_(std::make_unique<vb::dao::Database>(std::move(made))),
      work_(std::move(work)),
      path_(std::move(path)),
      replaces_(replaces) {}

NewSeasonFile::~NewSeasonFile() {
  if (!db_) return;
  try {
    db_->Close();
  } catch (const vb::VbError&) {  // the file goes all the same
  }
  db_.reset();
  DiscardWorkFile(work_);
}

// A file may have taken the name while the new one was filled.
std::unique_ptr<vb::dao::Database> NewSeasonFile::PutInPlace() {
  std::error_code ec;
  if (!replaces_ && std::filesystem::exists(path_, ec)) vb::dao::Throw(vb::dao::err::DatabaseExists);
  db_->PutInPlace(path_);
  return std::move(db_);
}

}  // namespace vd
