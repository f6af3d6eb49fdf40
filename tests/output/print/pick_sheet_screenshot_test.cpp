// A picture of the pick sheet window on a virtual X display (offscreen when Xvfb is missing): a 17-game week of 15
// players with a winner marked, page 1 as the organiser sees it.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>

#include "app/window/column_fit.h"
#include "grid/cell_geometry.h"
#include "grid/week/cell_text.h"
#include "grid/week/week_grid.h"
#include "tests/output/print/pick_sheet_fixture.h"
#include "tests/support/screenshot.h"

namespace vd::test {
namespace {

class PickSheetPicture : public PickSheetTest {};

TEST_F(PickSheetPicture, TheFirstPageOfASeventeenGameWeek) {
  LayGames(17);
  AddPlayers(15);
  SetCell(GameRowOf(1), WinnerColumn, WinnerText("Bears", ScorePart(27, 20), ColumnFit(w, WinnerColumn)));
  for (int n = 1; n <= 15; ++n) SetCell(TieBreakerRow, PlayerColumn(n), std::to_string(30 + n));
  FrmPicGrid* sheet = OpenSheet();
  ASSERT_NE(sheet, nullptr);
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  const QPixmap shot = vb::test::SaveScreenshot(*sheet, "screen_pick_sheet");
  ASSERT_FALSE(shot.isNull());
  EXPECT_GT(shot.width(), shot.height());
  // What the picture shows is the page drawn: 13 names, the winner's row filled, the guesses of the page.
  EXPECT_EQ(TextsAtY(Drawn(), 1050).size(), 13u);
  ASSERT_EQ(WinnerFills(Drawn()).size(), 1u);
  const QImage image = shot.toImage();
  const double twipsPerPixel = static_cast<double>(sheet->Width()) / shot.width();
  const QColor fill = image.pixelColor(static_cast<int>(6000 / twipsPerPixel), static_cast<int>(1350 / twipsPerPixel));
  EXPECT_EQ(fill, QColor(0xFF, 0xFF, 0xE1)) << "the winner's row in the highlight colour";
}

}  // namespace
}  // namespace vd::test
