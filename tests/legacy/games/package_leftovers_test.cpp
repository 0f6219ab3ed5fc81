/*
 * Covers small game helpers that share no state with one another: a countdown shown through an
 * image number, a bubble sort, the emoticon table and two data models. The countdown tests move
 * the runtime's clock by hand, so they depend on exact tick times. The others call their code
 * directly and compare the results.
 */
#include "legacy/games/dummy_countdown/number_timer.h"
#include "legacy/games/dummy_data/bet.h"
#include "legacy/games/slave_data/bet_area.h"
#include "legacy/games/slave_emoticons/emoticons.h"
#include "support/runtime_test.h"

#include <gtest/gtest.h>

namespace legacy {
namespace {

class Countdowns : public support::RuntimeTest {
protected:
    common::ImageNumber& number = runtime.owner().own<common::ImageNumber>(common::digitsOf("pintu/chipNumber"));
};

TEST_F(Countdowns, ShowEverySecondDownToZeroAndStopASecondLater) {
    // The timer shows its start value on construction, so it must exist before the first text is
    // read below.
    auto& timer = runtime.owner().own<NumberTimer>(3, number);
    EXPECT_EQ(timer.getSize(), number.getSize());
    std::vector<std::string> shown{number.shownText()};
    // Five seconds for a count of three: the zero comes after the third, the timer stops at the
    // fourth, and the fifth would reveal a further change. Repeated texts are recorded once.
    for (int second = 0; second < 5; ++second) {
        advance(1000ms);
        if (shown.back() != number.shownText()) {
            shown.push_back(number.shownText());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_FALSE(timer.counting());
}

TEST_F(Countdowns, FromZeroStopAtTheFirstTick) {
    auto& timer = runtime.owner().own<NumberTimer>(0, number);
    EXPECT_EQ(number.shownText(), "0");
    // The first tick comes after a full second: at 500 ms the timer still counts, at 1,100 ms it
    // has stopped without going below zero.
    advance(500ms);
    EXPECT_TRUE(timer.counting());
    advance(600ms);
    EXPECT_FALSE(timer.counting());
    EXPECT_EQ(number.shownText(), "0");
}

TEST(BubbleSorts, MakeEveryPassAndKeepTiesInOrder) {
    std::vector<std::pair<int, char>> cards{{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}};
    // The comparison tells whether a goes before b, so > sorts downwards. It is strict, which
    // leaves 3a ahead of 3c. The entry type is spelled out because a lambda gives no std::function
    // type to deduce it from.
    BubbleSort<std::pair<int, char>>(cards, [](const auto& a, const auto& b) { return a.first > b.first; });
    EXPECT_EQ(cards, (std::vector<std::pair<int, char>>{{3, 'a'}, {3, 'c'}, {2, 'd'}, {1, 'b'}}));

    std::vector<int> none;
    std::vector<int> one{7};
    const std::function<bool(const int&, const int&)> less = [](const int& a, const int& b) { return a < b; };
    // Lists without a single pair to compare must come back unchanged.
    BubbleSort(none, less);
    BubbleSort(one, less);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(Emoticons, HaveEightRowsWithTheirLengths) {
    // Emoticons are numbered from 1 to 8; the numbers on either side yield nothing, so callers
    // must test the result before using it.
    EXPECT_FALSE(emoticon(0));
    EXPECT_FALSE(emoticon(9));
    ASSERT_TRUE(emoticon(1));
    EXPECT_EQ(emoticon(1)->imgName, "angry");
    EXPECT_EQ(emoticon(1)->length(), 1920ms);
    EXPECT_EQ(emoticon(7)->packFile, "zarn.anim.expression.thunder");
    EXPECT_EQ(emoticon(7)->length(), 2400ms);
}

class Models : public support::RuntimeTest {};

TEST_F(Models, ClearAllButTheirDrawingAndAddSignedChips) {
    BetArea area;
    auto& node = runtime.owner().own<core::DrawingEmpty>();
    // The node is set before init and must outlast both init and clear, as the pointer check at
    // the end shows.
    area.setNode(&node);
    area.init({.chip = 500, .lighted = true, .chipVisible = true});
    // Negative amounts subtract: 500 - 200 leaves 300, and 900 - 100 leaves 800 in the separate
    // total.
    area.addChip(-200);
    area.addAllChip(900);
    area.addAllChip(-100);
    area.setWinmoney(40);
    EXPECT_EQ(area.getChip(), 300);
    EXPECT_EQ(area.getAllChip(), 800);
    area.clear();
    EXPECT_EQ(area.getChip(), 0);
    EXPECT_FALSE(area.getLighted());
    EXPECT_FALSE(area.getChipVisible());
    EXPECT_EQ(area.getWinmoney(), 0);
    EXPECT_EQ(area.getNode(), &node);

    Bet bet;
    // An ante of 1 is the default before init.
    EXPECT_EQ(bet.getAnte(), 1);
    bet.init({.ante = 50, .isSelected = true});
    EXPECT_EQ(bet.getAnte(), 50);
    EXPECT_TRUE(bet.getIsSelected());
}

} // namespace
} // namespace legacy
