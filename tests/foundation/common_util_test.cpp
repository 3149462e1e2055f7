/*
 * Checks weighted draws, page turning by arrows, and rounding that stays within int.
 */
#include "foundation/common_util.h"

#include <set>

#include "foundation/numbers.h"
#include "support/game_test.h"

namespace quorvane {
namespace {

using CommonUtilTest = GameTest;

TEST_F(CommonUtilTest, AWeightedDrawReachesExactlyTheIndicesWithWeight) {
    const std::pair<std::vector<int>, std::set<int>> kCases[] = {
        {{}, {0}}, {{0, 0, 0}, {0, 1, 2}}, {{0, 3, 0}, {1}}, {{-5, 2}, {1}}, {{1, 0, 1}, {0, 2}}};
    for (const auto& [weights, expected] : kCases) {
        std::set<int> drawn;
        // With no weight to go by, an empty list gives 0 and a list of zeros any of its indices;
        // -5 counts as no weight.
        for (int i = 0; i < 100; ++i) drawn.insert(CommonUtil::GetRandomIndex(weights));
        EXPECT_EQ(drawn, expected);
    }
    // With its bounds reversed, the draw gives the first.
    EXPECT_EQ(CommonUtil::GetRandomInt(6, 5), 6);
}

TEST_F(CommonUtilTest, ArrowsTurnThePagesThatExist) {
    Node& up = Root().Add("Up", {Anchor::kTop, {}, {50, 50}});
    Node& down = Root().Add("Down", {Anchor::kBottom, {}, {50, 50}});
    std::vector<int> list{1, 2, 3, 4};
    std::vector<int> shown;
    // Caught by reference because it hands itself to Pagination, for the arrows to call later.
    CallBack<int> showPage = [&](int page) {
        shown = CommonUtil::Pagination(3, page, showPage, up, down, list);
    };
    showPage(0);
    EXPECT_FALSE(up.IsShown());
    host.Press("Down");
    EXPECT_EQ(shown, std::vector{4});
    EXPECT_FALSE(down.IsShown());
    // Three entries are left, just one page, so going up hides both arrows.
    list.pop_back();
    host.Press("Up");
    EXPECT_EQ(shown, list);
    EXPECT_FALSE(up.IsShown() || down.IsShown());
}

TEST(Numbers, RoundAndSaturate) {
    EXPECT_EQ(Truncate(-1.9), -1);
    EXPECT_EQ(RoundUp(1.01f), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    // Values beyond int stop at its limit, and NaN becomes 0.
    EXPECT_EQ(Truncate(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundUp(std::nan("")), 0);
}

}  // namespace
}  // namespace quorvane
