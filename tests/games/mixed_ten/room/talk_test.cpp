#include "core/event_dispatcher.h"
#include "drive/mixed_ten_robot.h"
#include "effects/anim_chat.h"
#include "games/mixed_ten/room/room_controller.h"
#include "hall/data/room_state.h"
#include "hall/data/user_data.h"
#include "hall/net/messages.h"
#include "hall/shell/state_change.h"
#include "sandbox/server.h"
#include "strings/phrases.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace mixed_ten {
namespace {

using hall::MyUserData;

class MixedTenTalk : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        robot.sitAtATable();
        until([&] { return robot.room().table().seats.getPlayerCount() >= 2; }, "a bot");
    }

    Player& aBot() {
        for (Player* player : robot.room().table().seats.all()) {
            if (!player->isEmpty() && !player->isUser())
                return *player;
        }
        throw drive::Failure("no bot");
    }

    template <class Packet>
    void tell(const Packet& packet) {
        sandboxServer().hall.send(MyUserData().getId(), packet);
        step();
        step();
    }

    std::size_t playing() { return robot.room().find("view_anim").getChildren().size(); }

    drive::MixedTenRobot robot{*this};
};

// A bot's line shows in a bubble beside its seat and goes into the chat record; its face plays over its portrait.
TEST_F(MixedTenTalk, ABotsLineAndFaceShowBesideItsSeat) {
    const Player& bot = aBot();
    server("bot chat สวัสดี");
    until("chat_" + std::to_string(bot.getLocalSeatId()));
    EXPECT_EQ(hall::G_RoomCfg().getChatHistory().back().chatInfo, "สวัสดี");
    server("bot face 3");
    until("face_" + std::to_string(bot.getId()));
}

// A prop thrown from a bot's card flies over the table; a bot's gift leaves from its seat's gift button and ends on the
// user's, which then shows it on the badge's disc.
TEST_F(MixedTenTalk, APropFliesFromTheCardAndAGiftFromTheGiversButtonToTheReceivers) {
    const Player& bot = aBot();
    const std::size_t before = playing();
    tap("seat_" + std::to_string(bot.getLocalSeatId()) + "/btn_player");
    until("roomPlayerInfoLayout/btn_rose");
    wait(1s); // the popup's opening
    tap("roomPlayerInfoLayout/btn_rose");
    until([&] { return playing() > before; }, "the rose's flight");
    until([&] { return !shows("roomPlayerInfoLayout"); }, "the card closed");

    const std::string botSeat = "seat_" + std::to_string(bot.getLocalSeatId());
    const std::string mySeat = "seat_" + std::to_string(MY_LOCAL_SEAT_ID);
    until(botSeat + "/btn_gift");
    const auto centreOf = [](const core::DrawingBase& drawing) {
        const core::Size size = drawing.getSize();
        return drawing.getAbsolutePos() + core::Vec2{size.width / 2, size.height / 2};
    };
    const core::Vec2 from = centreOf(find(botSeat + "/btn_gift"));
    const core::Vec2 to = centreOf(find(mySeat + "/btn_gift"));
    server("bot gift 1 1");
    until("gift_flight");
    // Where it set out from, its flight so far left aside.
    const core::DrawingBase& flight = find("gift_flight");
    const core::Vec2 start = flight.getPos() + core::Vec2{flight.getSize().width / 2, flight.getSize().height / 2};
    EXPECT_NEAR(start.x, from.x, 1);
    EXPECT_NEAR(start.y, from.y, 1);
    wait(250ms);
    ASSERT_TRUE(shows("gift_flight")) << "in sight on its way";
    until([&] { return !shows("gift_flight"); }, "the landing");
    const auto gift = MyUserData().findGift({1, 1});
    ASSERT_TRUE(gift);
    EXPECT_EQ(dynamic_cast<ui::Button&>(find(mySeat + "/btn_gift")).getFile(), core::ImageSource(gift->getImgName()));
    EXPECT_EQ(robot.room().table().seats.getMyPlayer()->getGiftId(), (hall::GiftId{1, 1}));
    EXPECT_NEAR(centreOf(find(mySeat + "/btn_gift")).x, to.x, 1) << "the seat's button stays where it was";
    // A worn gift's own picture lies on a disc whose rim shows all round it, on every side of the table; the badge
    // of a seat with no gift brings its own disc, and an empty seat has neither.
    for (int local = 1; local <= SEAT_COUNT; ++local) {
        SCOPED_TRACE(local);
        const std::string seat = "seat_" + std::to_string(local);
        const auto players = robot.room().table().seats.all();
        const auto player = std::ranges::find_if(
            players, [local](const Player* each) { return !each->isEmpty() && each->getLocalSeatId() == local; });
        const bool worn = player != players.end() && (*player)->getGiftId().has_value();
        EXPECT_EQ(shows(seat + "/img_gift_disc"), worn && shows(seat + "/btn_gift"));
        if (!worn)
            continue;
        const core::Vec2 disc = centreOf(find(seat + "/img_gift_disc"));
        const core::Vec2 button = centreOf(find(seat + "/btn_gift"));
        EXPECT_NEAR(disc.x, button.x, 0.5);
        EXPECT_NEAR(disc.y, button.y, 0.5);
        EXPECT_GE(find(seat + "/img_gift_disc").getSize().width, find(seat + "/btn_gift").getSize().width + 12);
    }
    EXPECT_TRUE(shows(mySeat + "/img_gift_disc"));
}

// A bot's prop sets out from its own seat and comes down on the user's, where the egg runs down the portrait.
TEST_F(MixedTenTalk, ABotsPropFliesFromItsSeatToTheUsers) {
    const core::DrawingBase& layer = robot.room().find("view_anim");
    const std::vector<core::DrawingBase*> before = layer.getChildren();
    const std::string thrower = server("bot prop 2001");
    const Player* bot = nullptr;
    for (const Player* player : robot.room().table().seats.all()) {
        if (!player->isEmpty() && player->getNick() == thrower)
            bot = player;
    }
    ASSERT_TRUE(bot) << thrower;
    // The flying egg: the only picture of the one new drawing on the layer.
    const auto flyingEgg = [&]() -> const ui::Image* {
        for (const core::DrawingBase* child : layer.getChildren()) {
            if (std::ranges::find(before, child) != before.end() || child->getChildren().empty())
                continue;
            const auto* egg = dynamic_cast<const ui::Image*>(child->getChildren().front());
            if (egg && egg->getFile() == core::ImageSource("hongdong/egg/hddj_egg_icon.png"))
                return egg;
        }
        return nullptr;
    };
    until([&] { return flyingEgg() && flyingEgg()->getVisible(); }, "the egg thrown");
    const auto headOf = [](const Player& player) { return player.ui->find("view_phead").getScreenRect(); };
    EXPECT_TRUE(headOf(*bot).contains(flyingEgg()->getScreenRect().center())) << "it sets out at the thrower";
    core::Rect last = flyingEgg()->getScreenRect();
    for (int frame = 0; frame < 600 && flyingEgg() && flyingEgg()->getVisible(); ++frame) {
        last = flyingEgg()->getScreenRect();
        step();
    }
    ASSERT_TRUE(flyingEgg()) << "it lands and runs down the portrait before it goes";
    EXPECT_FALSE(flyingEgg()->getVisible());
    const Player& me = *robot.room().table().seats.getMyPlayer();
    EXPECT_TRUE(headOf(me).contains(last.center())) << "it comes down on the user";
    EXPECT_FALSE(headOf(*bot).contains(last.center()));
}

// The seats beside the piles speak below them and leave them in sight: the lower left one below the new pile and the
// wild card, the lower right one below the discard row, each clear of its own name plate and well clear of the
// buttons. The bubble stands level with the speaker's name plate, just beside it, its tail pointing at him rather than
// at the piles.
TEST_F(MixedTenTalk, TheLowerSeatsLinesLeaveThePilesInSight) {
    struct Case {
        int local;
        std::vector<std::string> beside;
        std::string button;
    };
    for (const Case& each : {Case{4, {"btn_remainCards", "img_wild_bg", "seat_4/img_nickbg"}, "btn_dis"},
                             Case{2, {"img_discard_bg", "seat_2/img_nickbg"}, "btn_win"}}) {
        SCOPED_TRACE("the seat at " + std::to_string(each.local));
        const auto speaker = [&]() -> const Player* {
            for (const Player* player : robot.room().table().seats.all()) {
                if (!player->isEmpty() && !player->isUser() && player->getLocalSeatId() == each.local)
                    return player;
            }
            return nullptr;
        };
        until([&] { return speaker() != nullptr; }, "a bot there", 120s);
        tell(wire::SendChatRsp{.mid = speaker()->getId(), .msg = "รอแป๊ปนะ ขอคิดก่อน"});
        const std::string name = "chat_" + std::to_string(each.local);
        until(name);
        const core::DrawingBase& picture = *robot.room().find(name).getChildren().front();
        const core::Rect bubble{robot.room().find(name).getAbsolutePos(), picture.getSize()};
        for (const std::string& beside : each.beside)
            EXPECT_TRUE(bubble.intersection(robot.room().find(beside).getScreenRect()).empty()) << beside;
        const core::Rect button = robot.room().find(each.button).getScreenRect();
        const float fromTheButton =
            each.local == 2 ? bubble.x - (button.x + button.width) : button.x - (bubble.x + bubble.width);
        EXPECT_GE(fromTheButton, 20) << "well clear of " << each.button;
        // Toward the seat: the bubble lies beside its plate on the side of the table's middle, its tail, at the
        // middle of that side, level with the plate.
        const core::Rect plate =
            robot.room().find("seat_" + std::to_string(each.local) + "/img_nickbg").getScreenRect();
        const float gap = each.local == 2 ? plate.x - (bubble.x + bubble.width) : bubble.x - (plate.x + plate.width);
        EXPECT_GE(gap, 0);
        EXPECT_LE(gap, 16);
        EXPECT_GE(bubble.center().y, plate.y);
        EXPECT_LE(bubble.center().y, plate.y + plate.height);
    }
}

// Every quick phrase of the game stands on one line in its bubble at every seat, the narrower lower ones too, on a
// phone of any shape: none needs to scroll to be read.
class MixedTenPhrases : public support::HallTest, public testing::WithParamInterface<engine::PixelSize> {
protected:
    MixedTenPhrases() : HallTest({.engine = {.screen = GetParam()}}) {}
};

TEST_P(MixedTenPhrases, EveryQuickPhraseFitsItsBubbleAtEverySeat) {
    logIn();
    drive::MixedTenRobot robot{*this};
    robot.sitAtATable();
    until([&] { return robot.room().table().seats.getPlayerCount() == SEAT_COUNT; }, "a full table", 60s);
    for (const Player* speaker : robot.room().table().seats.all()) {
        const std::string bubble = "chat_" + std::to_string(speaker->getLocalSeatId());
        for (const std::string& phrase : SysChatArrayMixedTen.texts()) {
            SCOPED_TRACE(bubble + " " + phrase);
            sandboxServer().hall.send(MyUserData().getId(), wire::SendChatRsp{.mid = speaker->getId(), .msg = phrase});
            step();
            step();
            until(bubble);
            const ui::Text* line = nullptr;
            const auto look = [&](const auto& self, const core::DrawingBase& node) -> void {
                if (const auto* text = dynamic_cast<const ui::Text*>(&node))
                    line = text;
                for (const core::DrawingBase* child : node.getChildren())
                    self(self, *child);
            };
            look(look, robot.room().find(bubble));
            ASSERT_NE(line, nullptr);
            const core::DrawingBase& picture = *robot.room().find(bubble).getChildren().front();
            EXPECT_LE(line->getSize().height, 40.f) << "one line";
            EXPECT_LE(line->getTextSize().width, picture.getSize().width - 30) << "inside the bubble";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MixedTenPhrases,
                         testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1024, 768},
                                         engine::PixelSize{2340, 1080}),
                         [](const auto& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

// Chips thrown at a player go onto the seat, never below 0; a throw that names no amount, or a body that is no
// object, gives nothing, and a face that no set has shows nothing.
TEST_F(MixedTenTalk, ChipsThrownAtASeatCreditItAndHostileThrowsShowNothing) {
    Player& bot = aBot();
    const int me = MyUserData().getId();
    const Chips before = bot.getChip();
    tell(wire::SendPropRsp{
        .type = wire::ThrowType::Chips, .mid = me, .dest_mid = bot.getId(), .msg_info = R"({"addMoney": 500})"});
    EXPECT_EQ(bot.getChip(), before + 500);
    tell(wire::SendPropRsp{.type = wire::ThrowType::Chips, .mid = me, .dest_mid = bot.getId(), .msg_info = "[1, 2]"});
    tell(wire::SendPropRsp{.type = wire::ThrowType::Prop, .mid = me, .dest_mid = bot.getId(), .msg_info = "7"});
    EXPECT_EQ(bot.getChip(), before + 500);
    tell(wire::SendPropRsp{.type = wire::ThrowType::Chips,
                           .mid = me,
                           .dest_mid = bot.getId(),
                           .msg_info = R"({"addMoney": -99999999999})"});
    EXPECT_EQ(bot.getChip(), 0);
    const std::size_t shown = playing();
    tell(wire::SendFaceRsp{.mid = bot.getId(), .type = 999, .isVipFace = 0});
    EXPECT_EQ(playing(), shown);
}

// A seat taken by someone else before the user: the popup's confirm button leaves the room.
TEST_F(MixedTenTalk, ATakenSeatAsksAndLeaves) {
    tell(wire::SitDownRsp{.retcode = wire::SitDownCode::ERROR_SEAT_HAS_PLAYER, .money = -1});
    until("lobbyConfirmPopuLayout/btn_confirm");
    wait(1s); // the popup's opening
    tap("lobbyConfirmPopuLayout/btn_confirm");
    waitFor(hall::States::Lobby);
}

// An invitation to another private room is taken in the middle of a hand too: the user leaves the table at once.
TEST_F(MixedTenTalk, AnInvitationInTheMiddleOfAHandIsAccepted) {
    robot.awaitDeal();
    ASSERT_TRUE(robot.room().table().inThisGame);
    core::dispatch(hall::message::acceptPrivateRoomInvite{.gameId = kGameId, .code = 160001});
    until([] { return hall::StateChange::currentState() != hall::States::GameRoom; }, "leaving the table");
}

} // namespace
} // namespace mixed_ten
