#pragma once
// Opening a document in the program registered for its type, and telling whether that program runs.

#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/child_processes.h"

namespace vb {

// A file goes to the desktop's program for its type (StartDefaultApplication), so the id is the program that shows
// the document; when none starts (and for a web address) xdg-open gets it, and the document then counts as closed
// when xdg-open ends. $VANDRETH_OPENER, when set, is the opener of everything.
// An opener gets the path (or the web address) as its one argument. Error 53 for a missing file or opener.
ProcessId OpenDocument(std::string_view pathOrUrl);

// One slot per kind of document: what was last started through it, and whether it still runs.
class DocumentSlot {
public:
  void Open(std::string_view pathOrUrl);        // the document in its registered program
  void Run(const std::vector<std::string>& argv);  // a program of ours, such as a carried package
  bool ProgramRuns() const;
  ProcessId Process() const { return process_; }

private:
  ProcessId process_ = 0;
};

}  // namespace vb
