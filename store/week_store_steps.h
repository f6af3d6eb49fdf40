#pragma once
// What the week store's save and load share: the week they work on, the options they consult, the status strip,
// and the way a failure gives the window back.

#include <string>

namespace vb::dao {
class Database;
}

namespace vd {

class WeekStore;
struct WeekStateRole;
struct WindowRole;

namespace weekstore {

// "Week 3", as status texts and the RequestWord name a week.
std::string WeekCaption(int week);

int StoredPlayerOrder(const WeekStateRole& w);  // PositionNo
// Runs the store's positioning hook with the stored order.
void PositionPlayers(WeekStateRole& w, WeekStore& store);

// The week table holds the SavedMarker: the week was saved with games.
bool WeekTableSaved(vb::dao::Database& db, const std::string& table);

void BusyPointer();
void NormalPointer();

// Wider weeks than this many columns show the status strip while they are saved or loaded.
inline constexpr int StripColumnLimit = 12;
// Where "Loading Week <n>" is printed on the strip.
inline constexpr float LoadingTextX = 1730;

// The status strip as the week store draws it (see app/window/long_operation.h): a text at x and a bar over the given
// share, which ProgBar's width follows.
void DrawStrip(WindowRole& w, const std::string& text, float x, double share);

// The message of a save or a load that failed with error `number`.
std::string SaveFailedText(int number);
std::string LoadFailedText(int number);

}  // namespace weekstore
}  // namespace vd
