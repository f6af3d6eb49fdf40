#pragma once
// The program started as the user starts it, on a season whose first week was saved with games, results and three
// players' picks, its windows shown through the real Qt faces.

#include <QImage>
#include <QWidget>

#include "tests/app/support/startup_fixture.h"

namespace vb::qt {
class FormFace;
}

namespace vd::test {

class SavedWeekTest : public StartUpTest {
protected:
  // Writes the season file with its saved week (of `weeks`) and makes it the last season and that its week.
  static void MakeSavedSeason(const std::string& fileName = "Pool.vdr", int week = 1, int weeks = 2);
  // A one-week season whose week was saved with that many players ("Player 1" ...) and no games, made the last.
  static void MakeFullSeason(const std::string& fileName, int players);
  // MakeSavedSeason, the start-up, and the main window active.
  void StartOnSavedWeek();

  vb::qt::FormFace& Face(vb::Form& form);
  QWidget* WidgetOf(const vb::Control& c);
  QWidget* GridTable();
  // Waits until the window is the active one, as the window system makes it.
  static bool BecomesActive(vb::Form& form);
  // The widget as it paints itself and its children, in one format whatever window it lies in.
  static QImage Grab(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

}  // namespace vd::test
