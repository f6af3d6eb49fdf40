// Each printout goes to the printing system named after its document, and its PDF carries that name as its title.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/window/footer_text.h"
#include "output/print/pick_sheet_window.h"
#include "tests/output/print/pick_sheet_fixture.h"
#include "tests/support/pdf_reading.h"
#include "totals/stats_window.h"

namespace vd::test {
namespace {

class PrintJobNames : public PickSheetTest {
protected:
  void PrintStats() {
    FrmStats stats(w);
    stats.List1.AddItem("Most Wins:  Player 1  (3)");
    stats.List1.AddItem(StatsListFooterLine());
    stats.MnuPrint.RaiseClick();
  }
  // One page: printed without a choice of pages.
  void PrintSheet() {
    ASSERT_NE(OpenSheet(), nullptr);
    Click(SheetPrintButton);
  }
};

TEST_F(PrintJobNames, EachPrintoutIsNamedAfterItsDocument) {
  LayGames(4);
  AddPlayers(3);
  const struct {
    std::function<void()> print;
    std::string name;
  } documents[] = {
      {[&] { Print(GamesAndPlayers); }, "Week 1 Grid"},
      {[&] { Print(ScreenColumns); }, "Week 1 Grid"},
      {[&] { PrintStats(); }, "Season Stats"},
      {[&] { PrintSheet(); }, "Week 1 Pick Sheet"},
  };
  for (const auto& document : documents) {
    SCOPED_TRACE(document.name);
    std::filesystem::remove(pdf);
    const std::size_t before = Printed().size();
    document.print();
    ASSERT_EQ(Printed().size(), before + 1);
    EXPECT_EQ(Printed().back().Name, document.name);
    EXPECT_EQ(vb::test::PdfTitle(pdf), document.name);
  }
}

}  // namespace
}  // namespace vd::test
