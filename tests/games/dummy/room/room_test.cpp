#include "games/dummy/room/room_controller.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "sandbox/dummy/dummy_game.h"
#include "sandbox/dummy/strategy.h"
#include "sandbox/server.h"
#include "support/hall_test.h"

#include <algorithm>

namespace dummy {
namespace {

using hall::States;
namespace referee = sandbox::dummy;

/// A robot with a finger: it reads the sandbox's hand only to choose its move, and then taps it on the screen.
class DummyRoom : public support::HallTest {
protected:
    explicit DummyRoom(std::uint64_t seed = 1) : HallTest({.engine = {.seed = seed}}) {}

    void sitAtATable() {
        logIn();
        ASSERT_TRUE(hall::app().getGame(kGameId));
        hall::app().getGame(kGameId)->enterLobby();
        waitFor(States::GameLobby);
        until("btn_room_1");
        tap("btn_room_1");
        waitFor(States::GameRoom);
        until([&] { return room().table().seats.getMySeatId() != 0; }, "a seat");
    }

    RoomController& room() { return dynamic_cast<RoomController&>(*hall::StateChange::currentController()); }
    int me() const { return hall::MyUserData().getId(); }
    const referee::Round* round() { return sandboxServer().module<referee::DummyGame>().roundOf(me()); }
    bool inPlay() { return round() && !round()->over(); }
    bool myTurn() {
        const referee::Round* hand = round();
        return hand && !hand->over() && hand->current().uid == me() && room().section() != Section::SECTION_OTHER;
    }

    /// Lifts exactly these cards of the row, one tap a card.
    void lift(const CardRow& row, const CardList& wanted) {
        for (std::size_t i = 0; i < row.cards().size(); ++i) {
            const bool lifted = CardTools::isContainValue(row.selected(), row.cards()[i]);
            if (lifted != CardTools::isContainValue(wanted, row.cards()[i])) {
                tapAt(row.centreOf(i));
                step();
            }
        }
        ASSERT_EQ(CardTools::sortCardsByValue(row.selected()), CardTools::sortCardsByValue(wanted));
    }

    void play(const referee::Move& move) {
        const CardRow& hand = room().hand();
        std::visit(
            [&]<class Move>(const Move& chosen) {
                if constexpr (std::is_same_v<Move, DrawReq>) {
                    tap("btn_get_new");
                } else if constexpr (std::is_same_v<Move, PickUpReq>) {
                    lift(room().pile(), chosen.disCards);
                    lift(hand, chosen.handCards);
                    tap("btn_first");
                } else if constexpr (std::is_same_v<Move, MeldReq>) {
                    lift(hand, chosen.cards);
                    tap("btn_make_up");
                } else if constexpr (std::is_same_v<Move, LayOffReq>) {
                    lift(hand, {chosen.card});
                    tap("btn_deposit");
                } else if constexpr (std::is_same_v<Move, DiscardReq>) {
                    lift(hand, {chosen.card});
                    tap("btn_dis");
                } else if constexpr (std::is_same_v<Move, KnockReq>) {
                    tap("btn_knock");
                } else {
                    tap("btn_once_knock");
                }
            },
            move);
    }

    /// The hand, the pile and every meld on the screen are the referee's.
    void expectTheRefereesTable() {
        const referee::Round& hand = *round();
        EXPECT_EQ(CardTools::sortCardsByValue(room().hand().cards()),
                  CardTools::sortCardsByValue(hand.find(me())->hand));
        EXPECT_EQ(room().pile().cards(), hand.pile());
        for (const referee::Round::Player& player : hand.players()) {
            const auto shown = room().meldsOf(player.seatId);
            const auto held = hand.recordOf(player.uid, player.seatId).groups;
            ASSERT_EQ(shown.size(), held.size()) << "melds of seat " << player.seatId;
            for (std::size_t i = 0; i < held.size(); ++i) {
                CardList a;
                CardList b;
                for (const MeldedCard& card : shown[i])
                    a.push_back(card.cardByte);
                for (const MeldedCard& card : held[i])
                    b.push_back(card.cardByte);
                EXPECT_EQ(CardTools::sortCardsByValue(a), CardTools::sortCardsByValue(b));
            }
        }
    }

    /// Plays one hand to its end with taps alone, checking the table before every move.
    void playHand() {
        tapReadyIfAsked();
        until([&] { return inPlay(); }, "a deal");
        int moves = 0;
        while (round() && !round()->over()) {
            until([&] { return !round() || round()->over() || myTurn(); }, "the user's turn", 120s);
            if (!round() || round()->over())
                break;
            wait(100ms);
            expectTheRefereesTable();
            const std::size_t before = room().hand().cards().size();
            play(referee::chooseMove(referee::viewOf(*round())));
            const referee::Round* now = round();
            const auto moved = [&] {
                return !round() || round() != now || round()->over() || room().hand().cards().size() != before ||
                       room().section() == Section::SECTION_OTHER;
            };
            until(moved, "the move to be made");
            ASSERT_LT(++moves, 200);
        }
        EXPECT_GT(moves, 0) << "the hand ended before the user's first turn";
        until([&] { return hall::MyUserData().getMoney() == sandboxServer().wallet.balance(me()); }, "the payout");
    }

    void tapReadyIfAsked() {
        until([&] { return inPlay() || shows("btn_ready"); }, "the ready button or a deal", 90s);
        if (!inPlay() && shows("view_result"))
            tap("btn_result_close");
        if (!inPlay())
            tap("btn_ready");
    }
};

TEST_F(DummyRoom, TapsFromTheRoomListToADealtHand) {
    sitAtATable();
    tapReadyIfAsked();
    until([&] { return !room().hand().cards().empty(); }, "a dealt hand");
    EXPECT_EQ(room().hand().cards().size(), 7U);
    EXPECT_TRUE(shows("seat_3/text_nick"));
}

class DummyHands : public DummyRoom, public testing::WithParamInterface<std::uint64_t> {
protected:
    DummyHands() : DummyRoom(GetParam()) {}
};

TEST_P(DummyHands, ARobotPlaysWholeHandsByTappingAndTheScreenKeepsUpWithTheReferee) {
    sitAtATable();
    for (int hand = 0; hand < 3; ++hand)
        playHand();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DummyHands, testing::Values(1, 7, 42));

} // namespace
} // namespace dummy
