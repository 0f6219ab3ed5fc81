/*
 * Checks the card that opens on a player in a room: what it takes from the room's arguments, what
 * the server's profile replaces, how its bands close up, and the rules for giving chips, throwing
 * props and asking for friendship. The fixture logs in from its constructor; a test then prepares
 * user or server data and opens a card for the sandbox bot, the user himself or a new account.
 * Results are read on both sides, in the client's user data and in the sandbox's wallet or bag.
 * The time of a chip gift outlives the card, so the order of taps and waits matters there.
 */
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "screens/popups/notice.h"
#include "screens/popups/room_player_info_popu.h"
#include "strings/gifts.h"
#include "strings/player_card.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/text.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

// The buttons follow this order: btn_chip2 gives 5'000, and btn_chip4 is titled "50k".
const std::vector<base::Chips> kPresent{1'000, 5'000, 10'000, 50'000};

class RoomPlayerInfoTest : public support::HallTest {
protected:
    RoomPlayerInfoTest() {
        logIn();
        wait(2500ms);
    }

    // Gives a copy of the account; the chips are read from the wallet instead, so that a gift
    // shows in them.
    sandbox::Account bot() { return sandboxServer().accounts.findByKey("bot:น้ำฝน").value(); }

    void open(hall::RoomPlayerInfoArgs args) {
        hall::windowManager().showWindow(hall::WindowTag::RoomPlayerInfoPopu, std::move(args));
        wait(1s);
    }

    // The 100 chips are what the room claims; they differ on purpose from the wallet, so a redrawn
    // card can be told from one still showing its arguments. Seat 0 makes the card refuse chips
    // and props as from somebody who has not sat down.
    void openBot(int seatId, std::vector<base::Chips> present = kPresent) {
        open({.player = {.id = bot().id, .nick = bot().name, .chip = 100},
              .present = std::move(present),
              .gameId = 1008,
              .seatId = seatId});
    }

    bool isOpen() { return shows("roomPlayerInfoLayout"); }
    const core::DrawingBase& card(const std::string& node) { return find("roomPlayerInfoLayout/" + node); }

    std::string notice() { return takeNotice(*this); }

    base::Chips botChips() { return sandboxServer().wallet.balance(bot().id); }
    int ownId() { return hall::MyUserData().getId(); }
};

TEST(CardWinRate, IsWholeWideTwoAndFullBeforeAnyGame) {
    EXPECT_EQ(cardWinRate(0, 0), "100%");
    EXPECT_EQ(cardWinRate(1, 2), "33%");
    EXPECT_EQ(cardWinRate(1, 19), " 5%");
    EXPECT_EQ(cardWinRate(2, 1), "67%");
    EXPECT_EQ(cardWinRate(5, 0), "100%");
}

TEST_F(RoomPlayerInfoTest, AnotherPlayersCardIsRedrawnFromTheProfile) {
    openBot(1);
    EXPECT_EQ(textOf("text_lv"), "Lv.5");
    EXPECT_EQ(textOf("text_chip"), std::to_string(botChips()));
    EXPECT_EQ(textOf("text_win"), STR_WINRATE.text() + ":" + cardWinRate(bot().wins, bot().losses));
    EXPECT_TRUE(shows("btn_addfriend"));
    EXPECT_FALSE(shows("btn_addMoney"));
    EXPECT_EQ(textOf("btn_chip4/text_title"), "50k");
}

TEST_F(RoomPlayerInfoTest, AnUnknownPlayerKeepsWhatTheRoomKnew) {
    // No profile comes for this id, so the chips from the arguments stay, while level and win
    // rate, which the arguments do not carry, keep their dots.
    open({.player = {.id = 987'654, .nick = "ใครก็ไม่รู้", .chip = 321}, .gameId = 1008, .seatId = 1});
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(textOf("text_lv"), "Lv....");
    EXPECT_EQ(textOf("text_win"), STR_WINRATE.text() + ":...");
    EXPECT_EQ(textOf("text_chip"), "321");
    EXPECT_FALSE(shows("view_gift")); // a room that lets nobody give chips
}

// A card leaves no empty band: without chips to give, the props stand under the profile and the card ends under
// them; with chips, their band lies between. The level follows the id on its line.
TEST_F(RoomPlayerInfoTest, TheCardClosesUpOverABandWithNothingToShow) {
    for (const bool chips : {false, true}) {
        openBot(1, chips ? kPresent : std::vector<base::Chips>{});
        const core::Rect profile = card("view_top").getScreenRect();
        const core::Rect props = card("view_props").getScreenRect();
        const core::Rect frame = card("img_popuBg").getScreenRect();
        // The props hang 12 under whatever stands above them: the gift band when there are chips
        // to give, otherwise the profile itself.
        const float above = chips ? card("view_gift").getScreenRect().bottom() : profile.bottom();
        EXPECT_NEAR(props.y - above, 12, 2) << "chips " << chips;
        EXPECT_LE(frame.bottom() - props.bottom(), 60) << "chips " << chips;
        EXPECT_GE(frame.bottom() - props.bottom(), 30) << "chips " << chips;

        const auto& id = dynamic_cast<const ui::Text&>(card("text_id"));
        // The end of the id is reckoned from the drawn width of its text, as the node's own box
        // may be wider than the words.
        const float idEnds = id.getScreenRect().x + id.getTextSize().width;
        EXPECT_NEAR(card("text_lv").getScreenRect().x - idEnds, 24, 2) << "chips " << chips;
        // The card is closed before the next round, which opens it again with other arguments.
        tap("btn_close");
        wait(1s);
    }
}

TEST_F(RoomPlayerInfoTest, TheOwnCardBuysChipsButGivesNone) {
    auto& user = hall::MyUserData();
    open({.player = {.id = ownId(), .nick = user.getNick()}, .present = kPresent, .gameId = 1007, .seatId = 2});
    EXPECT_FALSE(shows("btn_addfriend"));
    EXPECT_TRUE(shows("img_notAddFriend"));
    EXPECT_TRUE(shows("btn_addMoney"));
    // The gift buttons stand on the own card too, but disabled, so the tap below moves no chips
    // and leaves the gift time at zero.
    EXPECT_FALSE(dynamic_cast<ui::Button&>(find("btn_chip1")).getEnable());
    const base::Chips before = user.getMoney();
    tap("btn_chip1");
    wait(500ms);
    EXPECT_EQ(user.getMoney(), before);
    EXPECT_EQ(user.getChipTime(), 0);

    // A prop thrown at oneself goes like any other.
    sandboxServer().bag.add(ownId(), sandbox::Prop::Interactive, 3);
    // Counted after the three are added, since the account may have held some before. The client's
    // number is then set to the same, because the card goes by that one and both must fall by one
    // after the throw.
    const int stock = sandboxServer().bag.count(ownId(), sandbox::Prop::Interactive);
    user.setPropNum(common::kIDInterProp, stock);
    tap("btn_rose");
    wait(1s);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(sandboxServer().bag.count(ownId(), sandbox::Prop::Interactive), stock - 1);
    EXPECT_EQ(user.getPropNum(common::kIDInterProp), stock - 1);
}

TEST_F(RoomPlayerInfoTest, ChipsAreGivenOnceAMinuteFromAnySeat) {
    auto& user = hall::MyUserData();
    const base::Chips mine = user.getMoney();
    const base::Chips theirs = botChips();
    openBot(0);
    tap("btn_chip1");
    step();
    EXPECT_EQ(notice(), STR_SORRY_FOR_SEND_CHIP_BEFORE_SITDOWN.text());
    // A refusal for want of a seat does not start the minute, so the gift from seat 1 below goes
    // through at once.
    EXPECT_EQ(user.getChipTime(), 0);
    back();
    wait(1s);

    openBot(1);
    tap("btn_chip2");
    wait(1s);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(user.getMoney(), mine - 5'000);
    EXPECT_EQ(botChips(), theirs + 5'000);

    openBot(1);
    tap("btn_chip1");
    step();
    // About two seconds have passed since the gift, one after the tap and one for the opening, yet
    // the notice names the full 60. The minute holds although this is a new card.
    EXPECT_EQ(notice(), STR_SORRY_FOR_SEND_CHIP_TOO_FREQUEENTLY(60));
    EXPECT_EQ(botChips(), theirs + 5'000);
    EXPECT_TRUE(isOpen());

    // Too few chips still starts the minute.
    wait(61s);
    // The 61 seconds have outlasted the minute, so it is the money that is judged now: 500 is less
    // than the smallest gift of 1'000. The wallet on the server is left as it was.
    user.setMoney(500);
    tap("btn_chip1");
    step();
    EXPECT_EQ(notice(), STR_SORRY_FOR_NO_MONEY.text());
    tap("btn_chip1");
    step();
    EXPECT_EQ(notice(), STR_SORRY_FOR_SEND_CHIP_TOO_FREQUEENTLY(60));
    EXPECT_EQ(botChips(), theirs + 5'000);
}

TEST_F(RoomPlayerInfoTest, APropNeedsASeatAndStock) {
    openBot(0);
    tap("btn_egg");
    step();
    EXPECT_EQ(notice(), STR_SORRY_FOR_SEND_PROP_BEFORE_SITDOWN.text());
    EXPECT_TRUE(isOpen());
    back();
    wait(1s);

    hall::MyUserData().setPropNum(common::kIDInterProp, 0);
    openBot(1);
    tap("btn_egg");
    step();
    EXPECT_FALSE(isOpen()); // the buy question takes its place
}

// A person, unlike a bot, takes his time to answer: asked again meanwhile, the card says that he has been asked.
TEST_F(RoomPlayerInfoTest, AFriendshipIsAskedForOnce) {
    // An account made under a phone key has nobody to answer for it, so the request stays open for
    // the second half of the test.
    const sandbox::Account other = sandboxServer().accounts.create("phone:other", {.name = "น้องใหม่"});
    const auto openOther = [&] {
        open({.player = {.id = other.id, .nick = other.name, .chip = 100}, .gameId = 1008, .seatId = 1});
    };
    openOther();
    tap("btn_addfriend");
    step();
    EXPECT_TRUE(shows("img_notAddFriend"));
    wait(1s);
    EXPECT_FALSE(isOpen());

    openOther();
    // The button is back on the new card, since a request without an answer is no friendship yet.
    // This time the card stays open and offers the button again after the notice.
    tap("btn_addfriend");
    wait(1s);
    EXPECT_EQ(notice(), STR_FRIEND_SEND_APPLY_ALREADY.text());
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(shows("btn_addfriend"));
}

// A bot glad of the friendship answers in a moment, and his card then offers none.
TEST_F(RoomPlayerInfoTest, AFriendsCardOffersNoFriendship) {
    openBot(1);
    tap("btn_addfriend");
    // Leaves the bot time to accept before the card is opened anew.
    wait(5s);
    openBot(1);
    EXPECT_FALSE(shows("btn_addfriend"));
}

} // namespace
} // namespace screens
