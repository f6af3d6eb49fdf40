// A saved e-mail's bytes read as the picks loaders read a ".eml" file: the part sought is one naming a team of the
// week, the limit the picks file limit, the HTML parts converted by the program's own converter, each conversion
// checked. The text read is valid UTF-8; a refused part gives no text; only a damaged mail raises, and only 321.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/checked_html.h"
#include "fuzz/support/oracle.h"
#include "fuzz/support/picks_weeks.h"
#include "picks/picks_parser.h"
#include "picks/picks_search.h"
#include "platform/mail/mail_text.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/errors.h"
#include "platform/text/utf8.h"
#include "platform/vb_error.h"

namespace {

using vd::fuzz::Expect;

struct WeekNames {
  std::vector<std::string> Teams;
  std::vector<std::string> Aliases;
};

WeekNames NamesOf(const vd::fuzz::PicksWeek& week) {
  WeekNames names;
  for (const auto* side : {&week.Games.Visitor, &week.Games.Home})
    for (const std::string& team : *side) {
      if (team.empty()) continue;
      names.Teams.push_back(team);
      if (const std::vector<std::string>* aliases = week.Aliases.Of(team))
        names.Aliases.insert(names.Aliases.end(), aliases->begin(), aliases->end());
    }
  return names;
}

// As the loaders seek the picks: a team's name anywhere, or an alias as a whole word.
bool NamesATeam(const std::string& text) {
  static const WeekNames names = NamesOf(vd::fuzz::FullWeek());
  vb::PicksTextBuffer buffer;
  buffer.SetText(text);
  return vd::AnyNameIn(buffer, names.Teams, false) || vd::AnyNameIn(buffer, names.Aliases, true);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vd::fuzz::StartQt();
  static vd::fuzz::CheckedHtmlText converter(vd::PicksFileLimit);
  vb::SetHtmlText(&converter);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const std::optional<vb::MailTextRead> read =
        vb::MailText(vd::fuzz::Bytes(data, size), {.Sought = NamesATeam, .Limit = vd::PicksFileLimit});
    if (!read) return 0;
    Expect(vb::utf8::IsValid(read->Text), "a mail's text is valid UTF-8");
    Expect(read->RefusedSize == 0 || read->Text.empty(), "a refused part gives no text");
  } catch (const vb::VbError& e) {
    Expect(e.Number == vb::ErrInvalidFileFormat, "a mail that cannot be read raises 321 alone");
  }
  return 0;
}
