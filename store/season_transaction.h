#pragma once
// All or nothing for a run of season changes: rolled back unless committed, so a failure leaves the old tables whole.

#include "platform/dao/database.h"
#include "platform/vb_error.h"

namespace vd {

class SeasonTransaction {
public:
  explicit SeasonTransaction(vb::dao::Database& db) : db_(db) { db_.BeginTrans(); }
  ~SeasonTransaction() {
    if (open_ && db_.IsOpen()) {
      try {
        db_.Rollback();
      } catch (const vb::VbError&) {  // the failure that brought us here is the one to report
      }
    }
  }
  SeasonTransaction(const SeasonTransaction&) = delete;
  SeasonTransaction& operator=(const SeasonTransaction&) = delete;

  void Commit() {
    db_.CommitTrans();
    open_ = false;
  }

private:
  vb::dao::Database& db_;
  bool open_ = true;
};

}  // namespace vd
