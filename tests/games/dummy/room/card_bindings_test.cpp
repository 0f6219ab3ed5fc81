#include "games/dummy/room/card_bindings.h"

#include "core/event_dispatcher.h"
#include "games/dummy/room/dummy_table.h"
#include "hall/data/user_data.h"
#include "support/runtime_test.h"

namespace dummy {
namespace {

using hall::MyUserData;

// Nobody holds a card of another hand, so the tests know every card on the table.
constexpr std::string_view kDeck =
    "2h 3h 4h 5h 7s 8s Ks | 2d 3d 4d 6c 7c 9d Jc | Jh Jd Qh Qd Qc Kh Kc | 2c 3c 4c 5c 6d 8c 9c | Kd 10s";

Card card(std::string_view text) {
    return parseCards(text).value().front();
}
CardList cards(std::string_view text) {
    return parseCards(text).value();
}

class DummyCardBindings : public DummyTable {
protected:
    const RoomController& room() const { return robot.room(); }
    const CardRow& hand() const { return room().hand(); }
    const CardRow& pile() const { return room().pile(); }
    int mySeat() const { return room().table().seats.getMySeatId(); }
    const Player& aBot() const {
        for (const Player* player : room().table().seats.all()) {
            if (!player->isEmpty() && !player->isUser())
                return *player;
        }
        throw std::runtime_error("no bot sits at the table");
    }
    /// The cards of a seat's last meld, as the panel holds them.
    std::string lastMeldOf(int seatId) const {
        CardList shown;
        for (const MeldedCard& melded : room().meldsOf(seatId).back())
            shown.push_back(melded.cardByte);
        return toString(shown);
    }
    /// Another player's discards put these cards on the pile after the head card.
    void pileUp(std::string_view text) {
        const Player& bot = aBot();
        for (const Card discarded : cards(text))
            core::dispatch(
                Discarded{.uid = bot.getId(), .seatId = bot.getSeatId(), .card = discarded, .cardNumber = 7});
        robot.settle();
    }
    ReconnectSnapshot playing(std::string_view mine) const {
        ReconnectSnapshot snapshot;
        snapshot.gameLevel = 1;
        snapshot.status = TableStatus::Playing;
        snapshot.baseChip = 100;
        for (const Player* player : room().table().seats.all()) {
            if (!player->isEmpty())
                snapshot.user.push_back({.seatId = player->getSeatId(), .uid = player->getId(), .chip = 5000});
        }
        snapshot.hand.remainCount = 20;
        snapshot.hand.disCardTable = cards("Kd");
        snapshot.myCardTable = cards(mine);
        snapshot.isHasIncard = OwnTurn::NotMine;
        return snapshot;
    }
};

// A hand restored after a reconnect is shown as it lies, sorted; a deal fans out; a hand written away is hidden.
TEST_F(DummyCardBindings, TheHandIsShownSortedAndFansOutOnlyWhenDealt) {
    robot.sitAtATable();
    robot.awaitDeal();
    core::dispatch(playing("9h 2c 5d Ac"));
    EXPECT_EQ(toString(hand().cards()), "2c 5d 9h Ac");
    EXPECT_TRUE(hand().getVisible());
    EXPECT_FALSE(hand().moving()) << "the deal of a restored hand is long past";
    EXPECT_FALSE(room().table().tableId.getReconn());

    core::dispatch(HandDealt{.cards = cards("Jh 3c 7d")});
    EXPECT_EQ(toString(hand().cards()), "3c 7d Jh");
    EXPECT_TRUE(hand().moving());

    ReconnectSnapshot between = playing("");
    between.status = TableStatus::Waiting;
    core::dispatch(between);
    EXPECT_TRUE(hand().cards().empty());
    EXPECT_FALSE(hand().getVisible());
}

// The user's pick-up takes the very cards it names, the hand's and the pile's, into the meld and the hand, and leaves
// every other card of both rows where it lay.
TEST_F(DummyCardBindings, TheUsersPickUpTakesExactlyTheCardsItNames) {
    robot.sitAtATable();
    dealUntilMyTurn(std::string(kDeck));
    pileUp("6h 9s Ah");
    ASSERT_EQ(toString(pile().cards()), "Kd 6h 9s Ah");
    const int me = MyUserData().getId();
    core::dispatch(PickedUp{.uid = me,
                            .seatId = mySeat(),
                            .inCards = cards("9s Ah"),
                            .makeCards = cards("4h 5h 6h"),
                            .makeScore = 15,
                            .cardNumber = 7,
                            .alarmTime = 15});
    EXPECT_EQ(toString(pile().cards()), "Kd");
    EXPECT_EQ(toString(hand().cards()), "2h 3h 7s 8s Ks 9s Ah");
    EXPECT_EQ(lastMeldOf(mySeat()), "4h 5h 6h");
    EXPECT_TRUE(room().table().onlineData.getHasMaked());
    // The cards from the pile enter the hand from a little to the right.
    const core::DrawingBase* entering = hand().getChildByName("card_9s");
    ASSERT_NE(entering, nullptr);
    EXPECT_GT(entering->getPose().offset.x, 0);
    wait(CardBindings::kEntry);
    EXPECT_EQ(entering->getPose().offset.x, 0);
    robot.settle();
    EXPECT_TRUE(room().hiddenCards().empty());

    // A meld of cards the user does not hold lays nothing down.
    const std::size_t melds = room().meldsOf(mySeat()).size();
    core::dispatch(Melded{.uid = me, .cards = cards("Qs Qh Qd"), .cardNumber = 7, .score = 30});
    EXPECT_EQ(room().meldsOf(mySeat()).size(), melds);
}

// The user's meld and lay-off take their cards out of the hand; the cards still lifted stay lifted.
TEST_F(DummyCardBindings, TheUsersMeldLeavesTheOtherLiftedCardsUp) {
    robot.sitAtATable();
    dealUntilMyTurn(std::string(kDeck));
    const int me = MyUserData().getId();
    const_cast<CardRow&>(hand()).select(cards("3h 4h 5h Ks"));
    ASSERT_EQ(toString(hand().selected()), "3h 4h 5h Ks");
    core::dispatch(Melded{.uid = me, .cards = cards("3h 4h 5h"), .cardNumber = 4, .score = 15});
    EXPECT_EQ(toString(hand().cards()), "2h 7s 8s Ks");
    EXPECT_EQ(toString(hand().selected()), "Ks");

    const_cast<CardRow&>(hand()).select(cards("2h 7s Ks"));
    const MeldTarget run{.dstUid = me, .dstSeatId = mySeat(), .dstGroupIndex = 1};
    core::dispatch(LaidOff{.uid = me, .seatId = mySeat(), .cardValue = card("2h"), .target = run, .cardNumber = 3});
    EXPECT_EQ(toString(hand().cards()), "7s 8s Ks");
    EXPECT_EQ(toString(hand().selected()), "7s Ks");
}

// Another player's pick-up trims the pile by the cards it names, wherever they lie in it.
TEST_F(DummyCardBindings, AnotherPlayersPickUpTakesTheNamedCardsOffThePile) {
    robot.sitAtATable();
    dealUntilMyTurn(std::string(kDeck));
    pileUp("Js 9s 6h");
    const Player& bot = aBot();
    core::dispatch(PickedUp{.uid = bot.getId(),
                            .seatId = bot.getSeatId(),
                            .inCards = cards("6h 5s"),
                            .makeCards = cards("Js Jh Jd"),
                            .makeScore = 30,
                            .cardNumber = 5,
                            .alarmTime = 15});
    EXPECT_EQ(toString(pile().cards()), "Kd 9s") << "only the named cards leave; a byte not on the pile takes nothing";
    EXPECT_EQ(lastMeldOf(bot.getSeatId()), "Js Jh Jd");
    robot.settle();
    EXPECT_TRUE(room().hiddenCards().empty());
}

// Another player's meld that holds the head card shows its crown there.
TEST_F(DummyCardBindings, TheHeadCardWearsItsCrownOnAnotherPlayersMeld) {
    robot.sitAtATable();
    dealUntilMyTurn(std::string(kDeck));
    const Player& bot = aBot();
    core::dispatch(Melded{.uid = bot.getId(), .cards = cards("Kd Kh Kc"), .cardNumber = 4, .score = 30});
    robot.settle();
    const std::string panel = "view_panel_" + std::to_string(bot.getSeatId()) + "/meld_panel/meld_1/";
    EXPECT_TRUE(shows(panel + "card_Kd/img_first"));
    EXPECT_FALSE(shows(panel + "card_Kh/img_first"));
}

// A snapshot's melds are the user's own exactly when the user's record holds some; a card given by another seat wears
// that seat's colour.
TEST_F(DummyCardBindings, ASnapshotsMeldsSayWhetherTheUserHasMelded) {
    robot.sitAtATable();
    robot.awaitDeal();
    const Player& bot = aBot();
    ReconnectSnapshot snapshot = playing("9h 2c 5d");
    const std::vector<MeldedCard> run{{card("3s"), bot.getId(), bot.getSeatId()},
                                      {card("4s"), bot.getId(), bot.getSeatId()},
                                      {card("5s"), MyUserData().getId(), mySeat()}};
    snapshot.hand.updateUsers = {
        TableRecord{.uid = bot.getId(), .seatId = bot.getSeatId(), .cardNumber = 4, .groups = {run}},
        TableRecord{.uid = MyUserData().getId(), .seatId = mySeat(), .cardNumber = 3}};
    core::dispatch(snapshot);
    EXPECT_FALSE(room().table().onlineData.getHasMaked()) << "a lay-off on another's meld is no meld of one's own";
    ASSERT_EQ(room().meldsOf(bot.getSeatId()).size(), 1U);
    EXPECT_TRUE(shows("view_panel_" + std::to_string(bot.getSeatId()) + "/meld_panel/meld_1/card_5s/img_giver"));

    snapshot.hand.updateUsers.back().groups = {{{card("Ac"), MyUserData().getId(), mySeat()},
                                                {card("Ad"), MyUserData().getId(), mySeat()},
                                                {card("As"), MyUserData().getId(), mySeat()}}};
    core::dispatch(snapshot);
    EXPECT_TRUE(room().table().onlineData.getHasMaked());
}

// After a reconnect the user's record says whether the user is in the hand; the cards shown are the snapshot's own.
TEST_F(DummyCardBindings, AReconnectTakesTheUsersPartInTheHandFromTheUsersRecord) {
    robot.sitAtATable();
    robot.awaitDeal();
    struct Case {
        int cardNumber;
        std::string_view mine;
        bool inThisGame;
    };
    for (const Case& c : {Case{3, "9h 2c 5d", true}, Case{0, "9h 2c 5d", false}, Case{3, "", true}}) {
        SCOPED_TRACE(testing::Message() << c.cardNumber << " cards, hand \"" << c.mine << '"');
        ReconnectSnapshot snapshot = playing(c.mine);
        snapshot.hand.updateUsers = {
            TableRecord{.uid = MyUserData().getId(), .seatId = mySeat(), .cardNumber = c.cardNumber}};
        core::dispatch(snapshot);
        EXPECT_EQ(room().table().inThisGame, c.inThisGame);
        EXPECT_EQ(CardTools::sortCardsByValue(hand().cards()), CardTools::sortCardsByValue(cards(c.mine)));
    }
}

// A seat's meld rows that closed up to hold many melds stay as close on its panel for the rest of the table's life.
TEST_F(DummyCardBindings, ASeatsMeldRowsStayAsCloseAsTheyHadToBe) {
    robot.sitAtATable();
    robot.awaitDeal();
    ReconnectSnapshot snapshot = playing("9h 2c 5d");
    std::vector<std::vector<MeldedCard>> groups;
    for (const char* meld : {"3c 4c 5c", "6c 7c 8c", "9c 10c Jc", "3d 4d 5d", "6d 7d 8d", "9d 10d Jd", "3h 4h 5h",
                             "6h 7h 8h", "10h Jh Qh", "3s 4s 5s"}) {
        auto& group = groups.emplace_back();
        for (const Card card : cards(meld))
            group.push_back({card, MyUserData().getId(), mySeat()});
    }
    snapshot.hand.updateUsers = {
        TableRecord{.uid = MyUserData().getId(), .seatId = mySeat(), .cardNumber = 3, .groups = groups}};
    const std::string panel = "view_panel_" + std::to_string(mySeat()) + "/meld_panel/";
    const auto rowSpace = [&] { return find(panel + "meld_4").getPos().y - find(panel + "meld_1").getPos().y; };
    // Four rows of melds 55 high fill the panel but for a margin of 5 at either edge.
    const float fourRows = (find("view_panel_" + std::to_string(mySeat())).getSize().height - 10 - 55) / 3;
    core::dispatch(snapshot);
    EXPECT_FLOAT_EQ(rowSpace(), fourRows) << "four rows";
    snapshot.hand.updateUsers.front().groups.resize(4);
    core::dispatch(snapshot);
    EXPECT_FLOAT_EQ(rowSpace(), fourRows) << "two rows, on the table that comes back";
}

// A draw takes the stock's top card away, and another player's card back takes it in from above, large and fading.
TEST_F(DummyCardBindings, ADrawSinksTheStocksTopCardAndDropsOntoTheDrawersCardBack) {
    robot.sitAtATable();
    dealUntilMyTurn(std::string(kDeck));
    const Player& bot = aBot();
    const core::DrawingBase& stock = find("btn_remain_cards/img_remain_cards");
    const std::string seat = "seat_" + std::to_string(bot.getLocalSeatId()) + "/";
    const auto node = [this](const std::string& path) { return find("view_players").findChildByPath(path); };
    const core::DrawingBase& taken = *node(seat + "img_cover_anim");
    const core::DrawingBase& cover = *node(seat + "img_cover");
    const float width = cover.getSize().width;
    const auto draw = [&] {
        core::dispatch(
            Drew{.uid = bot.getId(), .seatId = bot.getSeatId(), .remainCount = 19, .cardNumber = 8, .alarmTime = 15});
    };
    draw();
    EXPECT_TRUE(taken.getVisible());
    EXPECT_EQ(taken.getPos(), cover.getPos());
    wait(CardBindings::kCoverDelay + CardBindings::kDrawMove / 2);
    EXPECT_LT(taken.getPose().offset.y, 0);
    EXPECT_GT(taken.getPose().offset.y, -CardBindings::kDrawRise);
    EXPECT_GT(taken.getPose().opacity.value_or(1), 0);
    EXPECT_LT(taken.getPose().opacity.value_or(1), 1);
    EXPECT_GT(taken.getScreenRect().width, width) << "it shrinks from one and a half times its size";
    EXPECT_LT(taken.getLevel(), cover.getLevel()) << "it lands behind the counted back, whose number stays in sight";
    wait(CardBindings::kDrawMove);
    EXPECT_FALSE(taken.getVisible());
    EXPECT_EQ(stock.getPose().offset.y, CardBindings::kDrawRise);
    EXPECT_EQ(stock.getPose().opacity.value_or(1), 0) << "the top card stays gone until the next draw";

    // The next draw starts from the stock's place, opaque.
    draw();
    step();
    EXPECT_LT(stock.getPose().offset.y, CardBindings::kDrawRise / 2);
    EXPECT_EQ(stock.getPose().opacity.value_or(1), 1);
    EXPECT_TRUE(taken.getVisible());
}

// The user's own draw takes the stock's top card too, and lays no card back by the user's portrait.
TEST_F(DummyCardBindings, TheUsersDrawSinksTheStockAlone) {
    robot.sitAtATable();
    dealUntilMyTurn(std::string(kDeck));
    tap("btn_get_new");
    until([&] { return hand().cards().size() == 8; }, "the draw");
    wait(CardBindings::kStockDelay + CardBindings::kDrawMove);
    EXPECT_EQ(find("btn_remain_cards/img_remain_cards").getPose().opacity.value_or(1), 0);
    EXPECT_FALSE(shows("seat_3/img_cover_anim"));
}

class EnteringCards : public support::RuntimeTest {
protected:
    EnteringCards() { row.setCards(cards("7c 9s Kd")); }
    float offsetOf(std::string_view name) const { return row.getChildByName(name)->getPose().offset.x; }

    CardRow& row = root().add<CardRow>(CardRow::Style{.selectable = true});
};

// A card that enters the hand carries on across a new layout of the row, and starts again when it enters again.
TEST_F(EnteringCards, AnEntryOutlivesALayoutAndStartsAgainWhenRepeated) {
    row.slideIn(cards("Kd"), CardBindings::kEntry);
    const float start = offsetOf("card_Kd");
    EXPECT_GT(start, 0);
    advance(base::Millis{100});
    row.clearSelection();
    const float midway = offsetOf("card_Kd");
    EXPECT_GT(midway, 0) << "the new layout cut the entry short";
    EXPECT_LT(midway, start);
    EXPECT_EQ(offsetOf("card_7c"), 0);

    row.slideIn(cards("Kd"), CardBindings::kEntry);
    EXPECT_EQ(offsetOf("card_Kd"), start);
    advance(CardBindings::kEntry);
    row.clearSelection();
    EXPECT_EQ(offsetOf("card_Kd"), 0);
}

} // namespace
} // namespace dummy
