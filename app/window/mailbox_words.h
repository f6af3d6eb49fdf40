#pragma once
// The words handlers and subsystems leave each other in the main window's hidden controls: the RequestWord and the
// flag word (the captions of Label1(0) and Label1(1)), the passing values of ShownWeek, the CommandBox codes, and the
// captions of the totals list that name its view (TotalsListKind). Each is written only through its setter here.

#include <string>
#include <string_view>

#include "app/window/totals_list_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vd {

struct MailboxRole;

// RequestWord values, compared ignoring case.
inline constexpr std::string_view DropHighlight = "PickClick";
inline constexpr std::string_view KeepHighlight = "NoHiLite";
inline constexpr std::string_view Refused = "Stop";
inline constexpr std::string_view KeyboardMove = "ArrowKey";
inline constexpr std::string_view OwnDropDown = "ButtonDrop";
inline constexpr std::string_view CreateFailed = "Error";  // a New Season that could not create its file

// Flag word values.
inline constexpr std::string_view GridClickFlag = "Gridclick";
inline constexpr std::string_view WeekChangeGuard = "Changing Week";

std::string RequestWord(const MailboxRole& w);
void SetRequestWord(MailboxRole& w, std::string_view word);
bool RequestWordIs(const MailboxRole& w, std::string_view word);
std::string FlagWord(const MailboxRole& w);
void SetFlagWord(MailboxRole& w, std::string_view word);
bool FlagWordIs(const MailboxRole& w, std::string_view word);

// ShownWeek while the start-up creates a new season after a failure: the creation then shows no disclaimer.
inline constexpr const char* StartErrorWeek = "StartError";

// NewColumnMark's word: the column under the name editor was appended for the new player.
inline constexpr const char* NewColumnWord = "NewColumn";

// CommandBox (TxtBreaker) code: rebuild the totals, the first tie breaker has changed.
inline constexpr std::string_view RecomputeTotalsCode = "R&T";
// CommandBox codes of the picks files window: the next blank, zero-point or either pick; the drive search.
inline constexpr std::string_view BlankPicksCode = "B&P";
inline constexpr std::string_view ZeroPointPicksCode = "Z&P";
inline constexpr std::string_view BlankOrZeroPicksCode = "B&Z";
inline constexpr std::string_view SearchForPicksCode = "SFP";

// TotalsListKind captions, compared ignoring case; any other caption names the shown week's totals.
inline constexpr const char* YearToDateCaption = "Year To Date";
inline constexpr const char* WeekByWeekCaption = "Week By Week";

// The caption of the shown week's totals: the week-list text trimmed + " Totals".
std::string WeekTotalsCaption(const std::string& weekText);
// Unless the totals list shows the year to date, it is to show the week the week list names.
void ShowWeekTotalsUnlessYtd(WindowRoles<WeekStateRole, TotalsListRole> w);
// PlayerCountLabel: the week-list text trimmed + "  |  Players: " + the count, unless it begins "YTD  |".
void ShowWeekPlayerCount(WindowRoles<WeekStateRole, TotalsListRole> w, int players);

}  // namespace vd
