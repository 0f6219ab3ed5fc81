#include "core/event_dispatcher.h"
#include "games/dummy/room/dummy_table.h"
#include "games/dummy/room/popups.h"
#include "hall/shell/window_manager.h"

#include <stdexcept>

namespace dummy {
namespace {

// Nobody holds a card of another hand, so every test below knows what the user draws.
constexpr std::string_view kBots = "2d 3d 4d 6c 7c 9d Jc | Jh Jd Qh Qd Qc Kh Kc | 2c 3c 4c 5c 6d 8c 9c";

std::string deck(std::string_view mine, std::string_view headAndStock) {
    return std::string(mine) + " | " + std::string(kBots) + " | " + std::string(headAndStock);
}

class DummyPlay : public DummyTable {
protected:
    const CardRow& hand() const { return robot.room().hand(); }
    int mySeat() const { return robot.room().table().seats.getMySeatId(); }
    bool shown(const CardRow& row, Card card) const {
        const auto* face = row.getChildByName(std::string(&row == &hand() ? "card_" : "pile_") + toString(card));
        return face && face->getVisible();
    }
    static Card card(std::string_view text) { return parseCards(text).value().front(); }

    /// Sits down, is dealt the hand, draws the first card of the stock and waits for it to land.
    void drawInto(std::string_view mine, std::string_view headAndStock, Section phase) {
        robot.sitAtATable();
        dealUntilMyTurn(deck(mine, headAndStock));
        tap("btn_get_new");
        until([&] { return robot.room().section() == phase; }, "the draw");
        robot.settle();
    }

    /// A bot at the table, in whose name a test has the server announce things.
    const Player& aBot() const {
        for (const auto* player : robot.room().table().seats.all()) {
            if (!player->isUser() && !player->isEmpty())
                return *player;
        }
        throw std::runtime_error("no bot sits at the table");
    }

    /// Somewhere on the bare cloth: the user's meld panel before anything is melded.
    static constexpr core::Vec2 kCloth{420, 130};
};

TEST_F(DummyPlay, TheDrawnCardFliesInFromTheStockAndTheDiscardOutOntoThePile) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    tap("btn_get_new");
    until([&] { return hand().cards().size() == 8; }, "the draw");
    EXPECT_TRUE(robot.room().cardsInFlight());
    EXPECT_TRUE(shows("flying_card"));
    EXPECT_FALSE(shown(hand(), card("10s"))) << "the card is still on its way";
    robot.settle();
    EXPECT_TRUE(shown(hand(), card("10s")));
    EXPECT_FALSE(shows("flying_card"));

    // The drawn card comes lifted; the player puts it down and lifts the king instead.
    for (const char* name : {"10s", "Ks"}) {
        const auto at = std::ranges::find(hand().cards(), card(name)) - hand().cards().begin();
        tapAt(hand().centreOf(static_cast<std::size_t>(at)));
        step();
    }
    ASSERT_EQ(toString(hand().selected()), "Ks");
    tap("btn_dis");
    until([&] { return robot.room().pile().cards().size() == 2; }, "the discard");
    EXPECT_FALSE(shown(robot.room().pile(), card("Ks")));
    EXPECT_TRUE(shows("flying_card"));
    robot.settle();
    EXPECT_TRUE(shown(robot.room().pile(), card("Ks")));
    EXPECT_EQ(robot.room().hiddenCards(), CardList{});
    EXPECT_EQ(robot.differences(), "");
}

TEST_F(DummyPlay, ATapOnTheBareClothPutsTheLiftedCardsDown) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    tapAt(hand().centreOf(0));
    tapAt(hand().centreOf(2));
    step();
    ASSERT_EQ(hand().selected().size(), 2U);
    tapAt(kCloth);
    step();
    EXPECT_TRUE(hand().selected().empty());
    EXPECT_TRUE(robot.room().pile().selected().empty());
}

// A hint that can only advise a discard marks the cards that would feed the others; the marks go with the cards
// put down on the cloth.
TEST_F(DummyPlay, AHintThatAdvisesADiscardMarksTheCardsThatWouldFeedSomebody) {
    drawInto("Ac 7h 9s Js 3h 5d 10d", "Ah Kd", Section::SECTION_MAKE_DIS);
    EXPECT_FALSE(shows("card_Ac/img_danger")) << "marks cost a hint";
    tap("btn_tips");
    step();
    EXPECT_TRUE(shows("btn_dis/img_light"));
    EXPECT_TRUE(shows("card_Ac/img_danger")) << "its discard hands the head card to the next player";
    EXPECT_FALSE(shows("card_Kd/img_danger"));
    tapAt(kCloth);
    step();
    EXPECT_FALSE(shows("card_Ac/img_danger"));
}

// Drawn into a hand that goes down whole, the one-shot knock lays out its melds one by one within two seconds.
TEST_F(DummyPlay, TheOneShotKnockLaysItsMeldsDownOneAfterAnother) {
    drawInto("2h 3h 4h 5h 7s 8s 9s", "Kd 10s", Section::SECTION_ONCE_KNOCK);
    EXPECT_TRUE(shows("btn_once_knock"));
    EXPECT_TRUE(shows("btn_dis"));
    tap("btn_once_knock");
    const auto groups = [&] { return robot.room().meldsOf(mySeat()).size(); };
    until([&] { return groups() == 1; }, "the first meld");
    EXPECT_FALSE(shows("view_buttons"));
    EXPECT_TRUE(shows("anim_knock"));
    EXPECT_EQ(hand().cards().size(), 4U) << "the second meld waits its turn";
    EXPECT_TRUE(robot.room().cardsInFlight());
    wait(900ms);
    EXPECT_EQ(groups(), 1U);
    wait(200ms);
    EXPECT_EQ(groups(), 2U);
    EXPECT_TRUE(hand().cards().empty());
    EXPECT_TRUE(shows("view_panel_3/anim_group"));
    robot.settle();
    EXPECT_EQ(robot.room().hiddenCards(), CardList{});
    EXPECT_EQ(robot.differences(), "");
    // Its bonus bursts over the user's melds, and the others pay for never having melded.
    until("anim_token_3", 10s);
    until([&] { return shows("anim_token_1") || shows("anim_token_2") || shows("anim_token_4"); }, "a penalty", 10s);
    until([] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu) != nullptr; }, "the result",
          10s);
}

// A one-shot knock that lists nothing lays nothing out, and a replay that the next hand cuts short leaves the new
// table bare: it used to divide by nothing, and to lay the old melds onto the next deal.
TEST_F(DummyPlay, AOneShotKnockReplayLaysOutNothingBeyondItsHand) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    const int uid = aBot().getId();
    const int seat = aBot().getSeatId();

    core::dispatch(OneShotKnocked{.uid = uid, .seatId = seat, .handCount = 7});
    step();
    EXPECT_FALSE(robot.room().cardsInFlight());
    EXPECT_FALSE(shows("view_buttons"));
    EXPECT_TRUE(robot.room().meldsOf(seat).empty());

    OneShotKnocked knock{.uid = uid, .seatId = seat, .handCount = 7};
    knock.makeGroups = {{parseCards("2d 3d 4d").value(), 15}, {parseCards("Jh Jd Js").value(), 30}};
    core::dispatch(knock);
    step();
    EXPECT_EQ(robot.room().meldsOf(seat).size(), 1U) << "the first meld goes down at once";
    core::dispatch(GameStarted{});
    EXPECT_FALSE(robot.room().cardsInFlight());
    wait(1500ms);
    EXPECT_TRUE(robot.room().meldsOf(seat).empty());
}

// Every token that the server may announce bursts over the seat's melds with its own pictures, and its score joins
// the seat's; a byte of another kind changes only the score.
TEST_F(DummyPlay, EachTokenBurstsOverItsSeatAndAddsItsScore) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    const Player* bot = &aBot();
    const std::string burst = "anim_token_" + std::to_string(bot->getLocalSeatId());
    for (const int byte :
         {0x31, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57}) {
        SCOPED_TRACE(byte);
        const bool bonus = byte / 16 == 4;
        const int before = bot->getCurScore();
        core::dispatch(TokenScored{.uid = bot->getId(),
                                   .seatId = bot->getSeatId(),
                                   .flowerCard = static_cast<Token>(byte),
                                   .score = bonus ? 50 : -50});
        step();
        EXPECT_EQ(bot->getCurScore(), before + (bonus ? 50 : -50));
        EXPECT_EQ(shows(burst), byte / 16 == 4 || byte / 16 == 5);
        wait(200ms);
    }
    wait(2600ms);
    EXPECT_FALSE(shows(burst)) << "each burst removes itself";
}

} // namespace
} // namespace dummy
