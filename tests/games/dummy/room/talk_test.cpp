#include "core/drawing_base.h"
#include "core/event_dispatcher.h"
#include "drive/dummy_robot.h"
#include "effects/anim_chat.h"
#include "games/dummy/room/room_controller.h"
#include "hall/data/room_state.h"
#include "hall/data/user_data.h"
#include "sandbox/server.h"
#include "strings/dummy/seating.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "wire/table_packets.h"

namespace dummy {
namespace {

class DummyTalk : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        robot.sitAtATable();
        until([&] { return robot.room().table().seats.getPlayerCount() >= 2; }, "a bot");
    }

    const Player& aBot() {
        for (const Player* player : robot.room().table().seats.all()) {
            if (!player->isEmpty() && !player->isUser())
                return static_cast<const Player&>(*player);
        }
        throw std::logic_error("no bot");
    }

    std::size_t playing() { return find("view_anim").getChildren().size(); }

    void openChat() {
        wait(1s); // the shade of an earlier popup
        tap("btn_chat");
        until("roomChatPopu/word_1");
        wait(1s); // the popup's opening
    }

    drive::DummyRobot robot{*this};
};

TEST_F(DummyTalk, TheUsersPhraseAndFaceComeBackFromTheServerToTheirOwnSeat) {
    openChat();
    const auto* phrases = find("roomChatPopu/sv_words").getChildren().at(0);
    EXPECT_EQ(phrases->getChildren().size(), strings::dummy::CHAT.texts().size()) << "each phrase once";
    tap("roomChatPopu/word_2");
    until("chat_3");
    const auto& record = hall::G_RoomCfg().getChatHistory();
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.back().chatInfo, strings::dummy::CHAT.texts().at(1));
    EXPECT_EQ(record.back().nick, hall::MyUserData().getNick());

    openChat();
    tap("roomChatPopu/face_3");
    until("face_" + std::to_string(hall::MyUserData().getId()));
}

// A bubble opens towards the middle of the table: left of a seat on the right side, right of one on the left, its
// middle level with an upper seat's top edge; a lower seat's opens beside its face, below the pile.
TEST_F(DummyTalk, TheBubbleStandsBesideTheSpeakersSeat) {
    const int local = aBot().getLocalSeatId();
    server("bot chat hello");
    const std::string bubble = "chat_" + std::to_string(local);
    until(bubble);
    const core::Rect seat = find("seat_" + std::to_string(local)).getScreenRect();
    const core::Size size = effects::AnimChat::bubbleSize();
    const core::Vec2 at = find(bubble).getAbsolutePos();
    EXPECT_NEAR(at.x, local >= 3 ? seat.right() : seat.x - size.width, 1) << "seat " << local;
    const bool lower = local == 2 || local == 3;
    EXPECT_NEAR(at.y, seat.y - size.height / 2 + (lower ? 90 : 0), 1);
}

// The user's own bubble leaves the pile and the stock in sight.
TEST_F(DummyTalk, TheUsersBubbleLeavesThePileInSight) {
    openChat();
    tap("roomChatPopu/word_2");
    const std::string bubble = "chat_" + std::to_string(robot.room().table().seats.getMyPlayer()->getLocalSeatId());
    until(bubble);
    const core::Rect drawn{find(bubble).getAbsolutePos(), effects::AnimChat::bubbleSize()};
    EXPECT_TRUE(drawn.intersection(find("img_dis_bg").getScreenRect()).empty());
}

// A speaker whose seat has no place on the screen shows no bubble, and the line still goes into the chat record.
TEST_F(DummyTalk, ALineFromAnUnplacedSeatIsRecordedWithoutABubble) {
    const Player& bot = aBot();
    const_cast<Player&>(bot).setLocalSeatId(0);
    const std::size_t before = hall::G_RoomCfg().getChatHistory().size();
    core::dispatch(wire::SendChatRsp{.mid = bot.getId(), .msg = std::string("hello")});
    step();
    for (int local = 1; local <= 4; ++local)
        EXPECT_FALSE(shows("chat_" + std::to_string(local)));
    const auto& record = hall::G_RoomCfg().getChatHistory();
    ASSERT_EQ(record.size(), before + 1);
    EXPECT_EQ(record.back().chatInfo, "hello");
    EXPECT_EQ(record.back().nick, bot.getNick());
}

TEST_F(DummyTalk, APropThrownFromABotsCardFliesAndABotsGiftLandsOnTheUsersSeat) {
    const Player& bot = aBot();
    const std::size_t before = playing();
    tap("seat_" + std::to_string(bot.getLocalSeatId()) + "/btn_player");
    until("roomPlayerInfoLayout/btn_rose");
    wait(1s); // the popup's opening
    tap("roomPlayerInfoLayout/btn_rose");
    until([&] { return playing() > before; }, "the rose's flight");

    server("bot gift 1 1");
    until([&] { return robot.room().table().seats.getMyPlayer()->getGiftId() == hall::GiftId{1, 1}; }, "the gift");
}

// A gift leaves from the giver's gift button and ends on the receiver's, which then shows it; each seat's button opens
// the gift store.
TEST_F(DummyTalk, GiftsFlyBetweenTheSeatsGiftButtons) {
    const std::string botSeat = "seat_" + std::to_string(aBot().getLocalSeatId());
    const std::string mySeat = "seat_" + std::to_string(robot.room().table().seats.getMyPlayer()->getLocalSeatId());
    until(botSeat + "/btn_gift");
    const auto centreOf = [](const core::DrawingBase& drawing) {
        const core::Size size = drawing.getSize();
        return drawing.getAbsolutePos() + core::Vec2{size.width / 2, size.height / 2};
    };
    const core::Vec2 from = centreOf(find(botSeat + "/btn_gift"));
    EXPECT_EQ(dynamic_cast<ui::Button&>(find(mySeat + "/btn_gift")).getFile(), core::ImageSource("gift/icon_gift.png"));

    server("bot gift 1 1");
    until("gift_flight");
    const core::DrawingBase& flight = find("gift_flight");
    const core::Vec2 start = flight.getPos() + core::Vec2{flight.getSize().width / 2, flight.getSize().height / 2};
    EXPECT_NEAR(start.x, from.x, 1);
    EXPECT_NEAR(start.y, from.y, 1);
    until([&] { return !shows("gift_flight"); }, "the landing");
    const auto gift = hall::MyUserData().findGift({1, 1});
    ASSERT_TRUE(gift);
    EXPECT_EQ(dynamic_cast<ui::Button&>(find(mySeat + "/btn_gift")).getFile(), core::ImageSource(gift->getImgName()));

    tap(botSeat + "/btn_gift");
    until("giftStorePopuLayout/btn_close");
    EXPECT_FALSE(shows("roomPlayerInfoLayout")) << "the button, not the seat under it";
}

} // namespace
} // namespace dummy
