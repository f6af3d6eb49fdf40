#pragma once
// Opening a document in the program registered for its type (xdg-open), and telling whether that program runs.

#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/child_processes.h"

namespace vb {

// The opener is $VANDRETH_OPENER when set, else xdg-open; it gets the path (or the web address) as its one argument.
// Error 53 for a missing file or a missing opener. The id is the opener's, so with an opener that hands the
// document on and ends, the document counts as closed when the opener ends.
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
