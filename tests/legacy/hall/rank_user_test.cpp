/*
 * Tests a player card that opens from a ranking row, and the clearing of the ranking list itself.
 * The card cases log in, show the popup with a row, and read its texts and the image files behind
 * the head and the sex icon. The list case needs no hall.
 */
#include "hall/shell/window_manager.h"
#include "legacy/hall/rank/rank_user_popu.h"
#include "support/hall_test.h"
#include "ui/image.h"
#include "ui/mask.h"

namespace legacy {
namespace {

using hall::windowManager;

class RankUserTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(2s);
        linkRankUser();
    }

    void open(RankRow row) {
        // A card left from an earlier call is dismissed without its animation, so that the next
        // one is built from the new row.
        if (auto* shown = windowManager().containsWindowByTag(kRankUserPopu))
            shown->dismiss({.direct = true});
        wait(500ms);
        windowManager().showWindow(kRankUserPopu, {std::move(row)});
        wait(1s);
    }

    std::string portrait() {
        // The head is the last child of its holder. The reference cast throws if that child is no
        // mask, which fails the test.
        return dynamic_cast<ui::Mask&>(*find("img_portrait").getChildren().back()).getFile().file;
    }
    std::string sexIcon() { return dynamic_cast<ui::Image&>(find("img_sex")).getFile().file; }
};

TEST_F(RankUserTest, TheCardShowsTheRowWithItsChipsSeparatedAndTheDefaultHeadOfItsSex) {
    open({.level = "Lv.12", .id = 100'023, .nick = "น้ำฝน", .playstr = "880", .winpro = "61%", .money = 1'234'567});
    expect("text_nick", "น้ำฝน");
    expect("text_id", "100023");
    expect("text_lv", "Lv.12");
    expect("text_win_rate", "61%");
    expect("text_score", "880");
    expect("text_coin", "1,234,567金币");
    // The row names no sex, and the male pictures are the default.
    EXPECT_EQ(sexIcon(), "common/male_icon.png");
    EXPECT_EQ(portrait(), "common/male.png");

    open({.id = 5, .simg = "http://pics/s.png", .money = -5'000, .sex = 2});
    expect("text_coin", "-5,000金币");
    EXPECT_EQ(sexIcon(), "common/female_icon.png");
    // Without a big head, the small one is never shown.
    EXPECT_EQ(portrait(), "common/female.png");
}

TEST_F(RankUserTest, TheHouseShowsTheDealersHead) {
    allowMissingIn("head_images/");
    // A row with id 1 gets the dealer's picture even though it brings a big head address.
    open({.id = 1, .bimg = "http://127.0.0.1:1/big.png"});
    EXPECT_EQ(portrait(), "common/dealer_headname.png");
}

TEST(RankDataTest, ClearKeepsThePlayersOwnRow) {
    RankData ranking;
    ranking.add(std::make_shared<RankRow>(RankRow{.id = 3}));
    ranking.setHours("20:00");
    ranking.setNext(2);
    ranking.setInfo(RankRow{.id = 9});
    ranking.clear();
    EXPECT_EQ(ranking.count(), 0);
    EXPECT_EQ(ranking.getHours(), "");
    EXPECT_EQ(ranking.getNext(), 0);
    EXPECT_EQ(ranking.getInfo().id, 9);
}

} // namespace
} // namespace legacy
