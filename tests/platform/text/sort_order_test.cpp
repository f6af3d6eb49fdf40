// The general sort order where plain ASCII runs up to the first difference and where a letter outside it comes
// before or after that difference: the ASCII letters decide only when no accent or letter pair stands before them.
#include <gtest/gtest.h>

#include "platform/text/sort_order.h"

namespace vb {
namespace {

struct OrderCase {
  const char* a;
  const char* b;
  int order;
};

class SortOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SortOrder, ComparesAsTheGeneralSortOrder) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(CompareText(c.a, c.b), c.order);
  EXPECT_EQ(CompareText(c.b, c.a), -c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortOrder,
    ::testing::Values(OrderCase{"Player 12", "player 12", 0}, OrderCase{"Player 12", "Player 37", -1},
                      OrderCase{"Bears", "bear", 1}, OrderCase{"", "", 0}, OrderCase{"", "a", -1},
                      OrderCase{"[", "a", -1},                          // '[' before the letters, as 'a' lowered
                      OrderCase{"Jb\xC3\xB6rg", "Jc", -1},               // the ASCII difference decides
                      OrderCase{"J\xC3\xB6rg", "Jorh", -1},              // "ö" is an "o" until the accent
                      OrderCase{"J\xC3\xB6rg", "Jorg", 1},               // then the accent decides
                      OrderCase{"J\xC3\x96RG", "j\xC3\xB6rg", 0},        // only the case differs
                      OrderCase{"Jorg", "Jorg\xC3\xA9", -1},             // an accented tail after an equal start
                      OrderCase{"\xC3\xA6on", "aeon", 1},                // the pair "ae" counts two letters
                      OrderCase{"\xC3\xA6z", "af", -1}, OrderCase{"Stra\xC3\x9F" "e", "Strasse", 1},
                      OrderCase{"Strasse", "Strat", -1}));

}  // namespace
}  // namespace vb
