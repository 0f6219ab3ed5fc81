#include "common/toolkit.h"
#include "core/event_dispatcher.h"
#include "engine/audio.h"
#include "games/dummy/room/card_bindings.h"
#include "games/dummy/room/dummy_table.h"
#include "games/dummy/room/popups.h"
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "strings/dummy/room.h"
#include "strings/dummy/seating.h"
#include "table/widgets/head_progress.h"
#include "ui/image.h"

#include <gmock/gmock.h>

#include <map>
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

    /// The button's light is on, whether or not the panel shows the button now.
    bool lit(std::string_view button) const {
        return robot.room().table().screen.find(button).find("img_light").getVisible();
    }

    /// A bot at the table, in whose name a test has the server announce things.
    const Player& aBot() const {
        for (const auto* player : robot.room().table().seats.all()) {
            if (!player->isUser() && !player->isEmpty())
                return *player;
        }
        throw std::runtime_error("no bot sits at the table");
    }

    /// The colour of a seat's turn clock: green while the turn is young, then yellow and red.
    core::Color clockTint(int localSeat) {
        for (core::DrawingBase* child : find("ring_" + std::to_string(localSeat)).getChildren()) {
            if (const auto* ring = dynamic_cast<table::CircleProgress*>(child))
                return ring->getColor();
        }
        throw std::runtime_error("the seat has no clock");
    }

    /// The caption of a meld's label, by its picture.
    std::string labelOf(std::string_view path) {
        for (core::DrawingBase* child : find(path).getChildren()) {
            const auto* image = dynamic_cast<ui::Image*>(child);
            if (image && image->getFile().file.find("star_light") == std::string::npos)
                return image->getFile().file;
        }
        return {};
    }

    /// Taps a card of a row, which lifts it or puts it down.
    void lift(std::string_view name, const CardRow* row = nullptr) {
        const CardRow& cards = row ? *row : hand();
        const auto at = std::ranges::find(cards.cards(), card(name)) - cards.cards().begin();
        ASSERT_LT(static_cast<std::size_t>(at), cards.cards().size()) << name;
        tapAt(cards.centreOf(static_cast<std::size_t>(at)));
        step();
    }

    /// The server's refusals, as the room hears them.
    std::vector<CardError> refusals;
    void SetUp() override {
        DummyTable::SetUp();
        core::listen<CardError>(m_listener, [this](const CardError& error) { refusals.push_back(error); });
    }

    /// Somewhere on the bare cloth: the user's meld panel before anything is melded.
    static constexpr core::Vec2 kCloth{420, 130};

private:
    core::Object m_listener;
};

TEST_F(DummyPlay, TheDrawnCardSlidesIntoTheHandAndTheDiscardFliesOntoThePile) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    tap("btn_get_new");
    until([&] { return hand().cards().size() == 8; }, "the draw");
    // The drawn card enters at its place, from a little to the right and fading in.
    const core::DrawingBase* drawn = hand().getChildByName("card_10s");
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->getVisible());
    EXPECT_GT(drawn->getPose().offset.x, 0);
    EXPECT_LT(drawn->getPose().opacity.value_or(1), 1);
    wait(CardBindings::kEntry);
    EXPECT_EQ(drawn->getPose().offset.x, 0);
    EXPECT_EQ(drawn->getPose().opacity.value_or(1), 1);
    robot.settle();
    EXPECT_TRUE(shown(hand(), card("10s")));

    // The meld phase begins with every card down, the drawn one too; the player lifts the king.
    EXPECT_TRUE(hand().selected().empty());
    lift("Ks");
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
    EXPECT_EQ(robot.room().table().onlineData.getButtonLight(), Light::LIGHT_DIS);
    EXPECT_TRUE(shows("btn_dis/img_light"));
    EXPECT_TRUE(shows("card_Ac/img_danger")) << "its discard hands the head card to the next player";
    EXPECT_FALSE(shows("card_Kd/img_danger"));
    tapAt(hand().centreOf(0));
    step();
    EXPECT_TRUE(shows("btn_dis/img_light")) << "a light goes out only when the hand is laid out again";
    tapAt(hand().centreOf(0));
    step();
    tapAt(kCloth);
    step();
    EXPECT_FALSE(shows("card_Ac/img_danger"));
    EXPECT_FALSE(lit("btn_dis")) << "the cloth puts every card down, which puts the light out";
}

// A light goes out whenever the hand row is laid out again, and a new phase lays it out, lifted cards or not.
TEST_F(DummyPlay, ALightGoesOutWithTheNextPhase) {
    drawInto("Ac 7h 9s Js 3h 5d 10d", "Ah Kd", Section::SECTION_MAKE_DIS);
    tap("btn_tips");
    step();
    ASSERT_TRUE(lit("btn_dis"));
    ASSERT_TRUE(hand().selected().empty());
    const Player& bot = aBot();
    core::dispatch(TurnBegun{.uid = bot.getId(), .seatId = bot.getSeatId(), .alarmTime = 15});
    step();
    EXPECT_EQ(robot.room().section(), Section::SECTION_OTHER);
    EXPECT_FALSE(lit("btn_dis"));
}

// Every pass of the turn is heard; only a turn with time moves the user's phase, and a meld moves it on to the knock
// only when the hand it leaves holds one card or none.
TEST_F(DummyPlay, TheTurnIsHeardAtEveryPassAndThePhaseFollowsTheHandLeft) {
    drawInto("2h 3h 4h 5h 7s 8s Ks", "Kd 10s", Section::SECTION_MAKE_DIS);
    const int me = hall::MyUserData().getId();
    core::dispatch(Melded{.uid = me, .cards = parseCards("2h 3h 4h").value(), .cardNumber = 1, .score = 15});
    EXPECT_EQ(robot.room().section(), Section::SECTION_MAKE_DIS) << "five cards are left, whatever the count says";
    core::dispatch(Melded{.uid = me, .cards = parseCards("5h 7s 8s Ks").value(), .cardNumber = 1, .score = 15});
    EXPECT_EQ(robot.room().section(), Section::SECTION_KNOCK);

    struct Case {
        bool mine;
        int seconds;
        Section phase;
    };
    for (const Case& test : {Case{false, 0, Section::SECTION_KNOCK}, Case{false, -1, Section::SECTION_KNOCK},
                             Case{false, 15, Section::SECTION_OTHER}, Case{true, 0, Section::SECTION_OTHER},
                             Case{true, 15, Section::SECTION_IN_CARD}}) {
        engine().audio().forgetPlayed();
        const int uid = test.mine ? me : aBot().getId();
        const int seat = test.mine ? mySeat() : aBot().getSeatId();
        core::dispatch(TurnBegun{.uid = uid, .seatId = seat, .alarmTime = test.seconds});
        EXPECT_EQ(robot.room().section(), test.phase) << test.mine << " " << test.seconds;
        EXPECT_THAT(engine().audio().played(), testing::Contains(testing::HasSubstr("dummy/current")));
    }
}

// Whatever buttons a phase shows, their row stands in the middle of the screen, under the hand's middle.
TEST_F(DummyPlay, EachPhasesRowOfButtonsStandsInTheMiddle) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    auto& data = const_cast<Table&>(robot.room().table()).onlineData;
    const auto& panel = find("view_buttons");
    for (const Section phase :
         {Section::SECTION_IN_CARD, Section::SECTION_MAKE_DIS, Section::SECTION_KNOCK, Section::SECTION_ONCE_KNOCK}) {
        data.setButtonsState(phase);
        step();
        float left = 1e9F;
        float right = -1e9F;
        int shown = 0;
        for (const core::DrawingBase* button : panel.getChildren()) {
            if (!button->getVisible() || button->getName().rfind("btn_", 0) != 0)
                continue;
            left = std::min(left, button->getScreenRect().x);
            right = std::max(right, button->getScreenRect().right());
            ++shown;
        }
        ASSERT_GE(shown, 2) << static_cast<int>(phase);
        EXPECT_NEAR((left + right) / 2, 640, 1) << static_cast<int>(phase);
    }
}

// A knock ends the user's part of the hand without a word, and leaves the cards where they lie until the result.
TEST_F(DummyPlay, AKnockIsShownByItsBurstAlone) {
    drawInto("2h 3h 4h 5h 7s 8s Ks", "Kd 10s", Section::SECTION_MAKE_DIS);
    const int me = hall::MyUserData().getId();
    core::dispatch(Knocked{.uid = me, .seatId = mySeat(), .score = 50});
    step();
    EXPECT_TRUE(shows("anim_knock"));
    EXPECT_FALSE(shows("AlarmTip"));
    EXPECT_EQ(hand().cards().size(), 8U);
    EXPECT_FALSE(shows("view_buttons"));
}

// Drawn into a hand that goes down whole, the one-shot knock lays out its melds one by one within two seconds, under an
// empty panel; the knock that follows bursts once.
TEST_F(DummyPlay, TheOneShotKnockLaysItsMeldsDownOneAfterAnother) {
    drawInto("2h 3h 4h 5h 7s 8s 9s", "Kd 10s", Section::SECTION_ONCE_KNOCK);
    EXPECT_TRUE(shows("btn_once_knock"));
    EXPECT_TRUE(shows("btn_dis"));
    tap("btn_once_knock");
    const auto groups = [&] { return robot.room().meldsOf(mySeat()).size(); };
    const auto knockBursts = [&] {
        return std::ranges::count_if(find("view_anim").getChildren(),
                                     [](const core::DrawingBase* burst) { return burst->getName() == "anim_knock"; });
    };
    until([&] { return groups() == 1; }, "the first meld");
    EXPECT_TRUE(shows("view_buttons"));
    for (const char* button : {"btn_tips", "btn_once_knock", "btn_dis"})
        EXPECT_FALSE(shows(button)) << button;
    EXPECT_EQ(robot.room().section(), Section::SECTION_ONCE_KNOCK);
    EXPECT_EQ(robot.room().table().onlineData.getButtonsState(), Section::SECTION_OTHER);
    EXPECT_EQ(knockBursts(), 0) << "the knock has its own broadcast";
    EXPECT_FALSE(shows("AlarmTip"));
    EXPECT_EQ(hand().cards().size(), 4U) << "the second meld waits its turn";
    EXPECT_TRUE(robot.room().cardsInFlight());
    wait(900ms);
    EXPECT_EQ(groups(), 1U);
    wait(200ms);
    EXPECT_EQ(groups(), 2U);
    EXPECT_TRUE(hand().cards().empty());
    EXPECT_TRUE(shows(myPanel() + "/anim_group"));
    EXPECT_EQ(labelOf(myPanel() + "/anim_group"), "dummy/anim/card_group/make_up.png") << "a meld from the hand";
    robot.settle();
    EXPECT_EQ(robot.room().hiddenCards(), CardList{});
    EXPECT_EQ(robot.differences(), "");
    until([&] { return knockBursts() > 0; }, "the knock", 10s);
    EXPECT_EQ(knockBursts(), 1);
    EXPECT_FALSE(shows("AlarmTip"));
    EXPECT_FALSE(shows("view_buttons"));
    // Its bonus bursts over the user's melds, and the others pay for never having melded.
    until("anim_token_3", 10s);
    until([&] { return shows("anim_token_1") || shows("anim_token_2") || shows("anim_token_4"); }, "a penalty", 10s);
    until([] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu) != nullptr; }, "the result",
          10s);
}

// A one-shot knock that lists nothing lays nothing out, and a replay that the end of the hand cuts short leaves the
// table bare: it used to divide by nothing, and to lay the old melds onto the next deal.
TEST_F(DummyPlay, AOneShotKnockReplayLaysOutNothingBeyondItsHand) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    const int uid = aBot().getId();
    const int seat = aBot().getSeatId();
    const int held = aBot().getCardNumber();

    core::dispatch(OneShotKnocked{.uid = uid, .seatId = seat, .handCount = 7});
    step();
    EXPECT_EQ(aBot().getCardNumber(), held) << "an empty knock schedules nothing";
    EXPECT_FALSE(robot.room().cardsInFlight());
    EXPECT_FALSE(shows("btn_get_new"));
    EXPECT_TRUE(robot.room().meldsOf(seat).empty());

    OneShotKnocked knock{.uid = uid, .seatId = seat, .handCount = 7};
    knock.makeGroups = {{parseCards("2d 3d 4d").value(), 15}, {parseCards("Jh Jd Js").value(), 30}};
    core::dispatch(knock);
    step();
    EXPECT_EQ(robot.room().meldsOf(seat).size(), 1U) << "the first meld goes down at once";
    core::dispatch(GameOver{.alarmTime = 15});
    EXPECT_FALSE(robot.room().cardsInFlight());
    wait(1500ms);
    EXPECT_TRUE(robot.room().meldsOf(seat).empty());
}

// A new one-shot knock replay takes over from one still running: what the earlier one had still to lay down never
// comes.
TEST_F(DummyPlay, ANewOneShotKnockReplayCancelsTheStepsLeftOfTheLast) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    const int uid = aBot().getId();
    const int seat = aBot().getSeatId();
    OneShotKnocked first{.uid = uid, .seatId = seat, .handCount = 9};
    first.makeGroups = {{parseCards("2d 3d 4d").value(), 15},
                        {parseCards("Jh Jd Js").value(), 30},
                        {parseCards("6c 7c 8c").value(), 15}};
    core::dispatch(first);
    step();
    ASSERT_EQ(robot.room().meldsOf(seat).size(), 1U);
    wait(300ms);
    OneShotKnocked second{.uid = uid, .seatId = seat, .handCount = 6};
    second.makeGroups = {{parseCards("9c 9h 9s").value(), 27}};
    core::dispatch(second);
    step();
    wait(2500ms);
    EXPECT_EQ(robot.room().meldsOf(seat).size(), 2U);
    EXPECT_EQ(aBot().getCardNumber(), 3);
}

// On a phone of any shape the ready panel and the buttons of either phase of the turn stand on open felt below the
// meld panels, so that none of them covers a player's melds.
class DummyScreens : public support::HallTest, public testing::WithParamInterface<engine::PixelSize> {
protected:
    DummyScreens() : HallTest({.engine = {.screen = GetParam()}}) {}
    void SetUp() override { logIn(); }

    void expectClearOfThePanels(const core::DrawingBase& control) const {
        const core::Rect rect = control.getScreenRect();
        for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
            const std::string panel = "view_panel_" + std::to_string(seat);
            EXPECT_TRUE(rect.intersection(robot.room().find(panel).getScreenRect()).empty())
                << control.getName() << " over " << panel;
        }
    }

    void expectButtonsClearOfThePanels() const {
        int shown = 0;
        for (const core::DrawingBase* button : robot.room().find("view_buttons").getChildren()) {
            if (!button->getVisible())
                continue;
            ++shown;
            expectClearOfThePanels(*button);
        }
        EXPECT_GE(shown, 3);
    }

    drive::DummyRobot robot{*this};
};

TEST_P(DummyScreens, TheReadyPanelAndTheTurnsButtonsLeaveTheMeldsInSight) {
    robot.sitAtATable();
    until("btn_ready");
    expectClearOfThePanels(robot.room().find("view_ready"));
    server("deck " + deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    robot.awaitDeal();
    until([&] { return robot.myTurn(); }, "the user's turn", 30s);
    until("btn_get_new");
    expectButtonsClearOfThePanels();
    tap("btn_get_new");
    until([&] { return robot.room().section() == Section::SECTION_MAKE_DIS; }, "the draw");
    until("btn_dis");
    expectButtonsClearOfThePanels();
}

// A token bursts over the middle of its seat's panel, above the pile as below it, and wholly on the screen.
TEST_P(DummyScreens, ATokenBurstsOverTheMiddleOfItsSeatsPanel) {
    robot.sitAtATable();
    until([&] { return robot.room().table().seats.getPlayerCount() == SEAT_COUNT; }, "a full table", 60s);
    const float screenHeight = robot.room().root().getSize().height;
    for (const Player* player : robot.room().table().seats.all()) {
        SCOPED_TRACE("seat " + std::to_string(player->getLocalSeatId()));
        core::dispatch(TokenScored{
            .uid = player->getId(), .seatId = player->getSeatId(), .flowerCard = Token::HeadCard, .score = 50});
        wait(1500ms); // the token has dropped in and settled
        const core::Rect card = robot.room()
                                    .find("anim_token_" + std::to_string(player->getLocalSeatId()))
                                    .find("img_card")
                                    .getScreenRect();
        const core::Rect panel = robot.room().find("view_panel_" + std::to_string(player->getSeatId())).getScreenRect();
        EXPECT_NEAR(card.center().y, panel.center().y, 1);
        EXPECT_NEAR(card.center().x, panel.center().x, 1);
        EXPECT_GE(card.y, 0);
        EXPECT_LE(card.bottom(), screenHeight);
        wait(1500ms); // and gone
    }
}

// While the server plays for the user, the cover keeps the finger off every card without hiding one: the cards show
// dimmed beneath it, and its plate with the words and the button stands above them, clear of the melds as well.
TEST_P(DummyScreens, TheAutoPlayCoverDimsTheHandAndItsPlateStandsAboveTheCards) {
    robot.sitAtATable();
    server("deck " + deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    robot.awaitDeal();
    until([&] { return robot.myTurn(); }, "the user's turn", 30s);
    robot.settle();
    core::dispatch(TrusteeRsp{.isTrustee = 1});
    step();
    const core::DrawingBase& cover = robot.room().find("img_trustee_bg");
    ASSERT_TRUE(cover.getVisible());
    const core::Rect area = cover.getScreenRect();
    const core::DrawingBase& button = cover.find("btn_cancle_trustee");
    const core::DrawingBase& plate = *cover.getChildren().front();
    expectClearOfThePanels(plate);
    const CardRow& hand = robot.room().hand();
    ASSERT_EQ(hand.cards().size(), 7U);
    for (const Card card : hand.cards()) {
        SCOPED_TRACE(toString(card));
        const core::Rect face = hand.rectOf(card).value();
        EXPECT_TRUE(face.intersection(plate.getScreenRect()).empty());
        EXPECT_TRUE(face.intersection(button.getScreenRect()).empty());
        EXPECT_GE(face.x, area.x);
        EXPECT_LE(face.right(), area.right());
        EXPECT_GE(face.y, area.y);
        EXPECT_EQ(hand.getChildByName("card_" + toString(card))->getColor(), (core::Color{156, 156, 156}));
    }
    core::dispatch(TrusteeRsp{.isTrustee = 0});
    step();
    EXPECT_FALSE(cover.getVisible());
    for (const Card card : hand.cards())
        EXPECT_EQ(hand.getChildByName("card_" + toString(card))->getColor(), (core::Color{255, 255, 255}))
            << toString(card);
}

INSTANTIATE_TEST_SUITE_P(Screens, DummyScreens,
                         testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1024, 768},
                                         engine::PixelSize{2340, 1080}),
                         [](const auto& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

// Each panel is named by its server seat and stands where the layout has the panel of the seat's place, so the user's
// melds lie before the user whichever seat the server gave, and a bot's burst over its own melds.
TEST_F(DummyPlay, EachSeatsPanelStandsAtItsPlaceOnTheScreen) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    ASSERT_NE(mySeat(), MY_LOCAL_SEAT_ID) << "a seat whose number differs from its place";
    const std::map<int, core::Vec2> places{{1, {496, 27}}, {2, {496, 306}}, {3, {62, 306}}, {4, {62, 27}}};
    for (const Player* player : robot.room().table().seats.all())
        EXPECT_EQ(find("view_panel_" + std::to_string(player->getSeatId())).getPos(),
                  places.at(player->getLocalSeatId()))
            << "seat " << player->getSeatId();
    for (int seat = 1; seat <= SEAT_COUNT; ++seat)
        EXPECT_EQ(shows("view_panel_" + std::to_string(seat) + "/img_table_light"), seat == mySeat())
            << "the light of the user's turn, on seat " << seat;
    const Player& bot = aBot();
    core::dispatch(Melded{.uid = bot.getId(), .cards = parseCards("2d 3d 4d").value(), .cardNumber = 4, .score = 15});
    robot.settle();
    EXPECT_TRUE(shows("view_panel_" + std::to_string(bot.getSeatId()) + "/meld_panel/meld_1/card_3d"));
}

// A knock adds its points and bursts, and a one-shot knock's replay counts down the cards it lays and no others: what
// the server leaves unlisted stays in the hand, and in the count, for the settlement to show.
TEST_F(DummyPlay, AKnockTakesAwayOnlyTheCardsItLaysDown) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    const int me = hall::MyUserData().getId();
    OneShotKnocked mine{.uid = me, .seatId = mySeat(), .handCount = 7};
    mine.makeGroups = {{parseCards("2h 3h 4h").value(), 15}};
    core::dispatch(mine);
    wait(2500ms);
    EXPECT_EQ(hand().cards(), parseCards("5h 7s 8s Ks").value());
    EXPECT_EQ(robot.room().table().seats.at(mySeat())->getCardNumber(), 4);

    const int uid = aBot().getId();
    const int seat = aBot().getSeatId();
    const int held = aBot().getCardNumber();
    core::dispatch(Knocked{.uid = uid, .seatId = seat, .score = 50});
    step();
    EXPECT_EQ(aBot().getCardNumber(), held) << "a knock lays nothing down by itself";
    // A pick-up flag left from before does not make the replay's melds pick-ups, and stays the player's.
    const_cast<Player&>(aBot()).setIsFirst(true);
    OneShotKnocked theirs{.uid = uid, .seatId = seat, .handCount = 7};
    theirs.makeGroups = {{parseCards("2d 3d 4d").value(), 15}, {parseCards("Jh Jd Js").value(), 30}};
    core::dispatch(theirs);
    step();
    const std::string panel = "view_panel_" + std::to_string(seat);
    EXPECT_EQ(labelOf(panel + "/anim_group"), "dummy/anim/card_group/make_up.png");
    EXPECT_TRUE(aBot().getIsFirst());
    wait(2500ms);
    EXPECT_EQ(robot.room().meldsOf(seat).size(), 2U);
    EXPECT_EQ(aBot().getCardNumber(), 1);
}

// The server gives a turn its whole time again after every move, and the clock around the portrait follows it; the
// discard stops the clock until the next turn is named.
TEST_F(DummyPlay, EachMoveOfATurnWindsTheClockAgainAndTheDiscardStopsIt) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    const core::Color young(0, 249, 0);
    wait(12s);
    ASSERT_NE(clockTint(3), young) << "more than half of the turn has gone";
    tap("btn_get_new");
    until([&] { return hand().cards().size() == 8; }, "the draw");
    EXPECT_EQ(clockTint(3), young);
    EXPECT_TRUE(shows("ring_3"));

    core::dispatch(
        Discarded{.uid = hall::MyUserData().getId(), .seatId = mySeat(), .card = card("Ks"), .cardNumber = 7});
    step();
    EXPECT_FALSE(shows("ring_3"));
}

// Each press of the sort button switches the hand between the order by suit and the order by rank. A new hand comes by
// rank, and the button goes on from the order last asked for.
TEST_F(DummyPlay, TheSortButtonSwitchesBetweenSuitAndRank) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3s 4h 5s 7h 8s Ks", "Kd 10s"));
    const CardList dealt = hand().cards();
    ASSERT_EQ(dealt, CardTools::sortCardsByValue(dealt)) << "a new hand comes by rank";
    ASSERT_NE(CardTools::sortCardsByType(dealt), dealt);
    for (const bool bySuit : {true, false, true}) {
        tap("btn_sort");
        until([&] { return !hand().moving(); }, "the sort");
        EXPECT_EQ(hand().cards(), bySuit ? CardTools::sortCardsByType(dealt) : CardTools::sortCardsByValue(dealt))
            << bySuit;
    }
    // The last order asked for was by suit: the next hand comes by rank all the same, and the first press asks for
    // rank, the second for suit.
    core::dispatch(HandDealt{.cards = dealt});
    until([&] { return !hand().moving(); }, "the fan-out");
    ASSERT_EQ(hand().cards(), CardTools::sortCardsByValue(dealt));
    EXPECT_EQ(hand().sortType(), CardRow::Sort::BySuit);
    for (const bool bySuit : {false, true}) {
        tap("btn_sort");
        until([&] { return !hand().moving(); }, "the sort");
        EXPECT_EQ(hand().cards(), bySuit ? CardTools::sortCardsByType(dealt) : CardTools::sortCardsByValue(dealt))
            << bySuit;
    }
}

// A run shows its cards by value after every card laid on it, a set in the order they came; every card laid off wears
// its giver's colour, on the giver's own meld too. The user's discard of a card not held puts nothing on the pile.
TEST_F(DummyPlay, TheMeldsShowTheirCardsInOrderAndWhoGaveEach) {
    drawInto("2h 3h 4h 8s 8h 8d Ks", "Kd 10s", Section::SECTION_MAKE_DIS);
    const int me = hall::MyUserData().getId();
    const auto shownOrder = [&](std::size_t group) {
        CardList cards;
        for (const MeldedCard& card : robot.room().meldsOf(mySeat()).at(group))
            cards.push_back(card.cardByte);
        return toString(cards);
    };
    core::dispatch(Melded{.uid = me, .cards = parseCards("4h 2h 3h").value(), .cardNumber = 5, .score = 15});
    core::dispatch(Melded{.uid = me, .cards = parseCards("8s 8h 8d").value(), .cardNumber = 2, .score = 15});
    const MeldTarget run{.dstUid = me, .dstSeatId = mySeat(), .dstGroupIndex = 1};
    const MeldTarget set{.dstUid = me, .dstSeatId = mySeat(), .dstGroupIndex = 2};
    core::dispatch(LaidOff{.uid = me, .seatId = mySeat(), .cardValue = card("5h"), .target = run, .cardNumber = 4});
    core::dispatch(LaidOff{.uid = me, .seatId = mySeat(), .cardValue = card("8c"), .target = set, .cardNumber = 3});
    EXPECT_EQ(shownOrder(0), toString(parseCards("2h 3h 4h 5h").value()));
    EXPECT_EQ(shownOrder(1), toString(parseCards("8s 8h 8d 8c").value()));
    robot.settle();
    EXPECT_TRUE(shows(myPanel() + "/meld_panel/meld_1/card_5h/img_giver"));
    EXPECT_FALSE(shows(myPanel() + "/meld_panel/meld_1/card_4h/img_giver")) << "a card of the meld itself";

    const CardList pile = robot.room().pile().cards();
    core::dispatch(Discarded{.uid = me, .seatId = mySeat(), .card = card("9c"), .cardNumber = 3});
    EXPECT_EQ(robot.room().pile().cards(), pile);
}

// While the server plays for the user, the bar over the hand keeps the finger off the cards, the turn's buttons and
// the stock: the user can only ask for the hand back.
TEST_F(DummyPlay, WhileTheServerPlaysForTheUserAFingerLiftsNoCardAndDrawsNone) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    ASSERT_TRUE(shows("view_buttons/btn_get_new"));
    const std::size_t held = hand().cards().size();
    core::dispatch(TrusteeRsp{.isTrustee = 1});
    step();
    ASSERT_TRUE(shows("img_trustee_bg"));
    EXPECT_FALSE(shows("view_buttons"));
    tapAt(hand().centreOf(0));
    step();
    EXPECT_TRUE(hand().selected().empty());
    tap("btn_remain_cards");
    wait(500ms);
    EXPECT_EQ(hand().cards().size(), held) << "the stock under the cover";
    const Player& me = *robot.room().table().seats.at(mySeat());
    core::dispatch(TurnBegun{.uid = me.getId(), .seatId = mySeat(), .alarmTime = 15});
    step();
    EXPECT_FALSE(shows("view_buttons")) << "a turn beneath the cover";

    core::dispatch(TrusteeRsp{.isTrustee = 0});
    step();
    EXPECT_TRUE(shows("view_buttons/btn_get_new"));
    tapAt(hand().centreOf(0));
    step();
    EXPECT_EQ(hand().selected().size(), 1U);
    tap("btn_remain_cards");
    until([&] { return hand().cards().size() == held + 1; }, "the drawn card");
}

// The server's play for the user is the seat's own flag: it takes the hand's touch away, a turn of the user's gives it
// back beneath the cover, and the user's seat, once emptied, takes the cover with it.
TEST_F(DummyPlay, TheServersPlayForTheUserIsTheSeatsFlag) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    const Player& me = *robot.room().table().seats.at(mySeat());
    core::dispatch(TrusteeRsp{.isTrustee = 1});
    EXPECT_TRUE(me.getTrustee());
    EXPECT_FALSE(hand().getPickable());
    core::dispatch(TurnBegun{.uid = me.getId(), .seatId = mySeat(), .alarmTime = 15});
    EXPECT_TRUE(hand().getPickable()) << "the draw phase";
    EXPECT_TRUE(shows("img_trustee_bg"));
    core::dispatch(
        wire::StandUpRsp{.code = 0, .seatId = mySeat(), .reason = wire::StandUpReason::OwnChoice, .money = 5000});
    step();
    EXPECT_FALSE(shows("img_trustee_bg"));
}

// The turn is the seat's field: time above 0 lights that seat's panel alone, winds its clock and stops every other;
// a turn without time puts out only the seat's own light and clock.
TEST_F(DummyPlay, TheTurnIsTheSeatsFieldAndItsClockTheSeatsTime) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    const Player& bot = aBot();
    const Player& me = *robot.room().table().seats.at(mySeat());
    const auto light = [this](const Player& player) {
        return shows("view_panel_" + std::to_string(player.getSeatId()) + "/img_table_light");
    };
    const auto ring = [this](const Player& player) { return shows("ring_" + std::to_string(player.getLocalSeatId())); };
    ASSERT_TRUE(light(me) && ring(me));
    EXPECT_EQ(me.getCurTurn(), me.getAlarmTime());

    core::dispatch(TurnBegun{.uid = bot.getId(), .seatId = bot.getSeatId(), .alarmTime = 9});
    step();
    EXPECT_EQ(bot.getCurTurn(), 9);
    EXPECT_EQ(bot.getAlarmTime(), 9);
    EXPECT_TRUE(light(bot) && ring(bot));
    EXPECT_FALSE(light(me) || ring(me));
    EXPECT_EQ(robot.room().section(), Section::SECTION_OTHER);

    core::dispatch(TurnBegun{.uid = bot.getId(), .seatId = bot.getSeatId(), .alarmTime = 0});
    step();
    EXPECT_FALSE(light(bot) || ring(bot));
    EXPECT_EQ(robot.room().section(), Section::SECTION_OTHER);
}

// Only the server's word to the user moves the cover: any flag but 0 puts it up, the seats' broadcast and the end of a
// hand leave it, and a 0 takes it away.
TEST_F(DummyPlay, TheCoverFollowsTheServersWordToTheUserAlone) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    const int me = hall::MyUserData().getId();
    core::dispatch(TrusteeRsp{.isTrustee = 2});
    step();
    EXPECT_TRUE(shows("img_trustee_bg"));
    core::dispatch(AutoPlayChanged{.uid = me, .seatId = mySeat(), .aiType = 0});
    step();
    EXPECT_TRUE(shows("img_trustee_bg")) << "the seats' broadcast";
    core::dispatch(GameOver{.alarmTime = 15});
    step();
    EXPECT_TRUE(shows("img_trustee_bg")) << "the end of the hand";
    core::dispatch(TrusteeRsp{.isTrustee = 0});
    step();
    EXPECT_FALSE(shows("img_trustee_bg"));
}

// The stock asks for a draw whatever the phase; the server refuses one out of turn, and the table stays as it was.
TEST_F(DummyPlay, TheStockAsksForADrawInAnyPhaseAndTheServerRefusesOneOutOfTurn) {
    drawInto("2h 3h 4h 5h 7s 8s Ks", "Kd 10s", Section::SECTION_MAKE_DIS);
    tap("btn_remain_cards");
    until([&] { return refusals.size() == 1; }, "the refusal");
    step();
    EXPECT_FALSE(shows("AlarmTip")) << "a refusal is not told";
    EXPECT_EQ(hand().cards().size(), 8U);
    EXPECT_EQ(robot.room().section(), Section::SECTION_MAKE_DIS);
    EXPECT_EQ(robot.differences(), "");
}

// A stock used up without a knock is told in the middle of the table; the server ends the hand, and until then the
// buttons stay.
TEST_F(DummyPlay, AStockUsedUpIsToldInTheMiddleAndLeavesTheButtons) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    core::dispatch(Knocked{.uid = 0, .score = 0});
    wait(600ms);
    EXPECT_TRUE(shows("img_no_card_tips"));
    EXPECT_EQ(robot.room().section(), Section::SECTION_IN_CARD);
    EXPECT_TRUE(shows("btn_get_new"));
    wait(3000ms);
    EXPECT_FALSE(shows("img_no_card_tips"));
}

// The head card wears its crown on the pile and in the meld that takes it, and no other card does.
TEST_F(DummyPlay, TheHeadCardWearsItsCrownOnThePileAndInItsMeld) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    EXPECT_TRUE(shows("pile_Kd/img_first"));
    const Player& bot = aBot();
    core::dispatch(PickedUp{.uid = bot.getId(),
                            .seatId = bot.getSeatId(),
                            .makeCards = parseCards("Kd Kh Kc").value(),
                            .makeScore = 30,
                            .cardNumber = 6});
    robot.settle();
    const std::string panel = "view_panel_" + std::to_string(bot.getSeatId());
    EXPECT_TRUE(shows(panel + "/card_Kd/img_first"));
    EXPECT_FALSE(shows(panel + "/card_Kh/img_first"));
}

// Details still open from one hand give way to the next hand's result.
TEST_F(DummyPlay, TheDetailsOfAnEarlierHandGiveWayToTheNextResult) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    const auto over = [&](int total) {
        GameOver over{.alarmTime = 15};
        over.user = {
            ResultRecord{.uid = hall::MyUserData().getId(), .seatId = mySeat(), .totalScore = total, .winMoney = 0}};
        return over;
    };
    core::dispatch(over(10));
    until("gameResultLayout/btn_detail");
    wait(1s); // the popup's opening
    tap("gameResultLayout/btn_detail");
    until("resultDetailLayout/view_rank_1");
    wait(1s);

    core::dispatch(over(42));
    until("gameResultLayout/img_rank_bg_1/text_score");
    wait(1s);
    EXPECT_EQ(hall::windowManager().containsWindowByTag(WindowTag::ResultDetailPopu), nullptr);
    EXPECT_EQ(textOf("gameResultLayout/img_rank_bg_1/text_score"), "42");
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

// The buttons check only what is lifted; whether the cards make a meld is the server's to judge, and its refusal leaves
// the table as it was, untold. Only the discard says why it sent nothing, and it sends the first lifted card.
TEST_F(DummyPlay, TheButtonsSendWhatIsLiftedAndTheServerJudgesIt) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    const CardRow& pile = robot.room().pile();
    const auto refused = [&](std::size_t count, std::string_view move) {
        until([&] { return refusals.size() == count; }, std::string(move));
        step();
        EXPECT_FALSE(shows("AlarmTip")) << move;
        EXPECT_EQ(robot.differences(), "") << move;
        tapAt(kCloth);
        step();
    };
    lift("Kd", &pile);
    lift("2h");
    tap("btn_first");
    refused(1, "a pick-up that makes no meld");
    EXPECT_EQ(robot.room().section(), Section::SECTION_IN_CARD);

    tap("btn_get_new");
    until([&] { return robot.room().section() == Section::SECTION_MAKE_DIS; }, "the draw");
    robot.settle();
    EXPECT_TRUE(shows("btn_make_up")) << "the meld phase offers the meld before the first pick-up too";
    EXPECT_TRUE(shows("btn_deposit"));
    lift("7s");
    lift("Ks");
    tap("btn_make_up");
    refused(2, "a meld of two odd cards");
    lift("Ks");
    tap("btn_deposit");
    refused(3, "a lay-off onto no meld");

    lift("7s");
    lift("8s");
    tap("btn_deposit");
    wait(1s);
    EXPECT_EQ(refusals.size(), 3U) << "a lay-off of two cards is not sent";
    EXPECT_FALSE(shows("AlarmTip"));
    tapAt(kCloth);
    step();
    tap("btn_dis");
    step();
    EXPECT_EQ(textOf("AlarmTip"), strings::dummy::SELECT_A_CARD_FIRST.text());

    lift("Ks");
    lift("8s");
    tap("btn_dis");
    until([&] { return pile.cards().size() == 2; }, "the discard");
    EXPECT_EQ(pile.cards().back(), card("8s")) << "the first lifted card in the row's order";
    EXPECT_EQ(refusals.size(), 3U);
}

// Each phase begins with the cards of the rows it clears put down, and a button tapped then sends nothing: what it
// would send is what is lifted now.
TEST_F(DummyPlay, EachPhaseBeginsWithTheCardsOfItsRowsPutDown) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    const CardRow& pile = robot.room().pile();
    const int me = hall::MyUserData().getId();
    lift("Kd", &pile);
    lift("Ks");
    ASSERT_TRUE(robot.room().curSelectCards());
    EXPECT_EQ(toString(*robot.room().curSelectCards()), "Ks Kd") << "the hand's lifted cards, then the pile's";
    core::dispatch(TurnBegun{.uid = me, .seatId = mySeat(), .alarmTime = 20});
    step();
    EXPECT_TRUE(pile.selected().empty()) << "the draw phase puts the pile down";
    EXPECT_EQ(toString(hand().selected()), "Ks") << "and keeps the hand as it is";
    EXPECT_EQ(toString(*robot.room().curSelectCards()), "Ks") << "and what a button sends follows";

    tap("btn_get_new");
    until([&] { return robot.room().section() == Section::SECTION_MAKE_DIS; }, "the draw");
    robot.settle();
    EXPECT_TRUE(hand().selected().empty()) << "the meld phase puts the hand down";
    tap("btn_make_up");
    wait(1s);
    EXPECT_TRUE(refusals.empty()) << "a meld of nothing is not sent";
    EXPECT_FALSE(shows("AlarmTip"));

    lift("2h");
    core::dispatch(TurnBegun{.uid = aBot().getId(), .seatId = aBot().getSeatId(), .alarmTime = 20});
    step();
    EXPECT_TRUE(hand().selected().empty()) << "another's turn puts the hand down";
}

// The end of a hand clears the table at once; the result and its details keep the hand, its head card marked, and
// the user's ready goes with the panel that asked for it.
TEST_F(DummyPlay, TheEndOfAHandClearsTheTableAndTheResultKeepsIt) {
    robot.sitAtATable();
    dealUntilMyTurn(deck("2h 3h 4h 5h 7s 8s Ks", "Kd 10s"));
    GameOver over{.alarmTime = 15};
    over.user = {ResultRecord{.uid = hall::MyUserData().getId(),
                              .seatId = mySeat(),
                              .totalScore = 30,
                              .winMoney = 0,
                              .makeUpCards = parseCards("Kd Kh Kc").value(),
                              .makeUpScore = 30}};
    core::dispatch(over);
    step();
    EXPECT_TRUE(hand().cards().empty());
    EXPECT_TRUE(robot.room().pile().cards().empty());
    // The stock stays where the layout has it, emptied.
    EXPECT_TRUE(shows("btn_remain_cards"));
    EXPECT_EQ(textOf("view_remain"), "0");
    EXPECT_FALSE(shows("view_buttons"));
    EXPECT_EQ(robot.room().table().onlineData.getFirstCardByte(), Card{});
    // The panel goes and the phase stays: the next turn brings the panel back. No seat keeps a turn or a clock.
    EXPECT_EQ(robot.room().section(), Section::SECTION_IN_CARD);
    for (const Player* player : robot.room().table().seats.all()) {
        EXPECT_EQ(player->getCurTurn(), 0) << player->getSeatId();
        EXPECT_EQ(player->getAlarmTime(), 0) << player->getSeatId();
        EXPECT_FALSE(shows("ring_" + std::to_string(player->getLocalSeatId())));
        EXPECT_FALSE(shows("view_panel_" + std::to_string(player->getSeatId()) + "/img_table_light"));
    }
    until("gameResultLayout/btn_detail");
    wait(1s);
    tap("gameResultLayout/btn_detail");
    until("resultDetailLayout/view_rank_1");
    EXPECT_TRUE(shows("resultDetailLayout/img_first")) << "the head card of the hand that ended";

    hall::windowManager().closeWindowByTag(WindowTag::ResultDetailPopu, true);
    until(
        [] {
            const auto& windows = hall::windowManager();
            return !windows.containsWindowByTag(WindowTag::ResultDetailPopu) &&
                   !windows.containsWindowByTag(WindowTag::GameResultPopu);
        },
        "the result to close");
    until([&] { return !shows("shade"); }, "the shade to lift");
    ASSERT_TRUE(shows("view_ready"));
    const auto& table = robot.room().table();
    EXPECT_EQ(textOf("text_ready_tips"), strings::dummy::ROOM_ANTE_TIPS(ToolKit::formatChip(table.tableId.getAnte())));
    // The user's seat counts down the table's ready time, as the others' do, not the result's clock.
    const std::string seat = "seat_" + std::to_string(table.seats.getMyPlayer()->getLocalSeatId());
    EXPECT_TRUE(shows(seat + "/img_notready"));
    ASSERT_TRUE(shows(seat + "/img_readytime"));
    const int left = std::stoi(textOf(seat + "/img_readytime"));
    EXPECT_GT(left, over.alarmTime);
    EXPECT_LE(left, table.tableId.getReadyTime());
    tap("btn_ready");
    step();
    EXPECT_FALSE(shows("view_ready"));
    // The seat's mark waits for the server, whose own hand is still running here.
    EXPECT_TRUE(shows(seat + "/img_notready"));
    core::dispatch(UserReady{hall::MyUserData().getId()});
    step();
    EXPECT_FALSE(shows(seat + "/img_notready"));
    EXPECT_FALSE(shows(seat + "/img_readytime"));
}

} // namespace
} // namespace dummy
