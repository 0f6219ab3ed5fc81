/*
 * Opens the gift store from different places and checks which buttons it offers, what it sends and
 * what happens to chips, worn gift and notices. The catalogue reaches the store in two ways, which
 * decides the starting state: keep() puts it into the client's data, so the first gift is chosen
 * on opening, while serve() makes the store fetch it, so nothing is chosen yet. Either must be
 * called before open(). Tests about requests call record() as well, which keeps the parameters in
 * sent and refuses the call.
 */
#include "core/event_dispatcher.h"
#include "hall/data/data_list.h"
#include "hall/data/user_data.h"
#include "hall/net/messages.h"
#include "hall/shell/game_window.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "screens/popups/gift_store_popu.h"
#include "screens/popups/notice.h"
#include "strings/gifts.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <optional>

namespace screens {
namespace {

using namespace std::chrono_literals;
using hall::GiftStoreFrom;

// Builds one catalogue entry in the server's form, lasting one hour unless told otherwise. A price
// of 0 makes a free gift, which the store leaves out.
base::Json gift(int type, int id, base::Chips price, int seconds = 3600) {
    return {{"giftType", type}, {"giftId", id},   {"tName", "ของขวัญ"},
            {"time", seconds},  {"price", price}, {"costType", 1}};
}

class GiftStoreTest : public support::HallTest {
protected:
    GiftStoreTest() {
        logIn();
        wait(2500ms);
    }

    int self() { return hall::MyUserData().getId(); }

    void open(hall::GiftStoreArgs args) {
        hall::windowManager().showWindow(hall::WindowTag::GiftStorePopu, std::move(args));
        wait(1s);
    }

    /// Serves this catalogue from now on, and makes the store ask for it.
    void serve(std::vector<base::Json> gifts) {
        base::Json list = base::Json::array();
        for (base::Json& one : gifts)
            list.push(std::move(one));
        // The lambda holds its own copy of the list, so the answer stays valid after serve() has
        // returned.
        sandboxServer().web.replace("GiftSystem.newGetGiftConfList", [list](const sandbox::WebCall&) {
            return base::Json{{"giftList", list}};
        });
        // Dropping the client's copy is what forces the request; a catalogue still held would be
        // used instead.
        hall::MyUserData().setGiftList(std::nullopt);
    }

    /// The catalogue that the client holds already, so that the store chooses its first gift on opening.
    void keep(const std::vector<base::Json>& gifts) {
        hall::GiftList list;
        for (const base::Json& one : gifts)
            list.originalData.push_back(hall::makeModel<hall::GiftItemData>(one));
        hall::MyUserData().setGiftList(std::move(list));
    }

    /// Records the sends and buys, and refuses them, so that the chips stay as the test set them.
    void record() {
        // Both methods write to the same variable, so sent holds just the latest call. Tests that
        // make several requests reset it in between.
        for (const char* method : {"GiftSystem.buyGift", "GiftSystem.sendGift"}) {
            sandboxServer().web.replace(method, [this](const sandbox::WebCall& call) {
                sent = call.param;
                return sandbox::WebReply::refusal("", 99);
            });
        }
    }

    // Counts the list's children whether or not they are scrolled into view.
    int cells() { return static_cast<int>(find("svGift").getChildren().size()); }
    bool isOpen() { return shows("giftStorePopuLayout"); }
    std::string notice() { return takeNotice(*this); }

    std::optional<base::Json> sent;
};

TEST_F(GiftStoreTest, AGiftBoughtFromTheOwnProfileIsPaidForAndWorn) {
    auto& user = hall::MyUserData();
    tap("btn_head");
    wait(1s);
    tap("btn_gift");
    wait(1s);
    EXPECT_TRUE(shows("btn_buy"));
    EXPECT_FALSE(shows("btn_send"));
    EXPECT_FALSE(shows("btn_sendAll"));
    EXPECT_EQ(cells(), 8); // the free welcome medal is not for sale
    EXPECT_EQ(textOf("svGift/giftItemLayout/text_giftName"), "ดอกกุหลาบ");
    EXPECT_TRUE(shows("svGift/giftItemLayout/img_select"));

    const base::Chips before = user.getMoney();
    std::optional<std::string> sender;
    core::listen<hall::message::giftSendBroadcast>(
        hall::windowManager(), [&sender](const hall::message::giftSendBroadcast& news) { sender = news.name; });
    tap("btn_buy");
    wait(1s);
    // The optional is still empty if no broadcast arrived, and then differs from every nick, so
    // this line also proves that the news was sent.
    EXPECT_EQ(sender, user.getNick()) << "the notice names the buyer, not only his id";
    EXPECT_EQ(notice(), "") << "a gift bought for oneself is no friend's";
    EXPECT_FALSE(isOpen());
    // The price of 500 must be gone from the client's chips and from the server's wallet alike.
    EXPECT_EQ(user.getMoney(), before - 500);
    EXPECT_EQ(sandboxServer().wallet.balance(self()), before - 500);
    EXPECT_EQ(user.getGiftId(), (hall::GiftId{1, 1}));
    EXPECT_TRUE(shows("userLayout"));
}

TEST_F(GiftStoreTest, AGiftSentToAnotherPlayerIsWornByThem) {
    const auto bot = sandboxServer().accounts.findByKey("bot:น้ำฝน").value();
    // The news goes to both players, but the gift only to sendId; the receivers compared below
    // must therefore hold the bot alone.
    open({.from = GiftStoreFrom::otherInfoInGame, .sendId = {bot.id}, .broadcastId = {bot.id, self()}});
    EXPECT_FALSE(shows("btn_buy"));
    const base::Chips before = hall::MyUserData().getMoney();
    std::vector<int> receivers;
    std::string sender;
    core::listen<hall::message::giftSendBroadcast>(hall::windowManager(),
                                                   [&](const hall::message::giftSendBroadcast& news) {
                                                       receivers = news.receiver;
                                                       sender = news.name;
                                                   });
    tap("btn_send");
    wait(1s);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(hall::MyUserData().getMoney(), before - 500);
    EXPECT_EQ(receivers, std::vector<int>{bot.id});
    EXPECT_EQ(sender, hall::MyUserData().getNick());
}

TEST_F(GiftStoreTest, AFriendsGiftIsToldWithHisNameAndId) {
    const auto bot = sandboxServer().accounts.findByKey("bot:น้ำฝน").value();
    // The news is dispatched directly, with no store open and nothing bought. The notice has to
    // find the gift's name from type 1 and id 1.
    core::dispatch(hall::message::giftSendBroadcast{bot.id, {self()}, 1, 1, bot.name});
    EXPECT_EQ(notice(), fmt::format("{} (ID {}) ส่งดอกกุหลาบมาให้", bot.name, bot.id));
}

TEST_F(GiftStoreTest, TheChipsAreTestedBeforeAnythingIsSent) {
    record();
    struct Case {
        int giftId;
        base::Chips price;
        base::Chips chips;
        const char* button;
        std::string refusal; ///< empty when it is sent
    };
    // The cases come in pairs one chip apart. Gift 21 costs 100, yet buying or sending it takes a
    // million chips. For the whole table it needs 4 x 10'000 + 500'000 = 540'000. Gift 3 has no
    // such reserve: 4 x 5'000 = 20'000 is enough for the table and 5'000 for one.
    const std::vector<Case> cases{
        {21, 100, 999'999, "btn_buy", STR_SEND_GIFT_TIP.text()},
        {21, 100, 1'000'000, "btn_buy", ""},
        {21, 100, 999'999, "btn_send", STR_SEND_GIFT_TIP.text()},
        {21, 100, 1'000'000, "btn_send", ""},
        // Four at the table: the horn leaves at least half a million.
        {21, 10'000, 539'999, "btn_sendAll", STR_SORRY_FOR_NO_MONEY.text()},
        {21, 10'000, 540'000, "btn_sendAll", ""},
        {3, 5'000, 19'999, "btn_sendAll", STR_SORRY_FOR_NO_MONEY.text()},
        {3, 5'000, 20'000, "btn_sendAll", ""},
        {3, 5'000, 4'999, "btn_buy", STR_SORRY_FOR_NO_MONEY.text()},
        {3, 5'000, 5'000, "btn_buy", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.giftId << " " << c.chips << " " << c.button);
        // Keeping the catalogue makes the store choose this single gift on opening, so the button
        // can be tapped without tapping a cell first.
        keep({gift(1, c.giftId, c.price)});
        sent.reset();
        hall::MyUserData().setMoney(c.chips);
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        const bool single = std::string_view(c.button) == "btn_send";
        // Where the store is opened from decides its buttons: btn_send belongs to another player's
        // profile, btn_buy and btn_sendAll to the own one in a game.
        open({.from = single ? GiftStoreFrom::otherInfoInGame : GiftStoreFrom::myInfoInGame,
              .sendId = {self()},
              .broadcastId = {11, 12, 13, self()}});
        tap(c.button);
        wait(1s);
        EXPECT_EQ(notice(), c.refusal);
        EXPECT_EQ(sent.has_value(), c.refusal.empty());
        EXPECT_EQ(isOpen(), !c.refusal.empty()); // a refusal leaves the store open, the gift still chosen
        // After a refusal the store has to be closed by hand, so that the next case opens a fresh
        // one with its own gift and chips.
        if (isOpen()) {
            EXPECT_TRUE(shows("svGift/giftItemLayout/img_select"));
            back();
            wait(1s);
        }
    }
}

TEST_F(GiftStoreTest, TheRequestsCarryTheServersTwoFormsOfTheGift) {
    record();
    keep({gift(2, 7, 100)});
    open({.from = GiftStoreFrom::myInfo});
    tap("btn_buy");
    wait(1s);
    ASSERT_TRUE(sent);
    // A purchase names type, id and amount: type 2, gift 7, one piece. The horn's request below
    // maps the type straight to the id instead.
    EXPECT_EQ((*sent)["giftArr"], (base::Json{{"2", base::Json{{"7", 1}}}}));
    EXPECT_EQ((*sent)["broadcastId"], base::Json::array());

    sent.reset();
    open({.from = GiftStoreFrom::myInfoInGame, .broadcastId = {5, self()}});
    tap("btn_sendAll");
    wait(1s);
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["giftArr"], (base::Json{{"2", 7}}));
    // No sendId was given on opening, so the horn takes its receivers from the broadcast list, the
    // sender included.
    EXPECT_EQ((*sent)["sendId"], (*sent)["broadcastId"]);
    EXPECT_EQ((*sent)["name"].asText(), hall::MyUserData().getNick());
}

TEST_F(GiftStoreTest, ASuccessWithoutMoneyLeavesTheChips) {
    // This answer reports success but no new balance. The chips must then keep their value rather
    // than fall to zero, while the gift worn is the one the answer names.
    sandboxServer().web.replace("GiftSystem.buyGift", [](const sandbox::WebCall&) {
        return base::Json{{"giftType", 1}, {"giftId", 2}};
    });
    auto& user = hall::MyUserData();
    user.setMoney(77'777);
    open({.from = GiftStoreFrom::myInfo});
    tap("btn_buy");
    wait(1s);
    EXPECT_EQ(user.getMoney(), 77'777);
    EXPECT_EQ(user.getGiftId(), (hall::GiftId{1, 2}));
}

TEST_F(GiftStoreTest, ALongCatalogueComesInBatchesWithoutFreeGiftsOrTwins) {
    std::vector<base::Json> gifts;
    for (int id = 1; id <= 21; ++id)
        gifts.push_back(gift(1, id, id == 4 ? 0 : 1'000));
    serve(gifts);
    open({.from = GiftStoreFrom::myInfo});
    // Only the first batch is built on opening; pulling the list adds the rest.
    EXPECT_EQ(cells(), GiftStorePopu::kPerLoad);
    // Built from the answer, so nothing is chosen yet and the buy button does nothing.
    EXPECT_FALSE(shows("svGift/giftItemLayout/img_select"));
    // Recording starts before the tap, so that a purchase sent by mistake would be seen in sent.
    record();
    tap("btn_buy");
    wait(500ms);
    EXPECT_FALSE(sent);

    // Each drag moves the list up by 340 units, and three of them are enough to bring in the
    // remaining batches.
    for (int pull = 0; pull < 3; ++pull) {
        drag({640, 480}, {640, 140});
        wait(1s);
    }
    // Of 21 gifts the free one is left out, and no batch may repeat a cell that is already there.
    EXPECT_EQ(cells(), 20);
    // The sixteenth cell is the seventeenth gift, as the free fourth leaves no gap.
    auto& list = find("svGift");
    const core::DrawingBase* sixteenth = list.getChildren()[15];
    // Index 15 opens the sixth row of three, so the cell stands in the first column. A gap left by
    // the fourth gift would push it into the second.
    EXPECT_EQ(sixteenth->getPos().x,
              cellPos({.columns = 3, .origin = {40, 10}, .columnWidth = 680.F / 3, .rowPitch = 180}, 15).x);
}

// A row cut at the list's foot is marked as more to come, until the last row is in sight; a row or two mark nothing.
TEST_F(GiftStoreTest, RowsBelowTheListsFootAreMarkedUntilTheyAreInView) {
    // Nine gifts make three rows of three, more than the list shows at once.
    std::vector<base::Json> gifts;
    for (int id = 1; id <= 9; ++id)
        gifts.push_back(gift(1, id, 1'000));
    serve(gifts);
    open({.from = GiftStoreFrom::myInfo});
    ASSERT_TRUE(shows("btn_scrollCue"));
    // The chevron has a strip of its own above the buttons.
    EXPECT_TRUE(hall::restingRect(find("btn_scrollCue")).intersection(hall::restingRect(find("btn_buy"))).empty());
    // The limit of five taps ends the loop even if the mark never goes away; the check after it
    // then fails.
    for (int taps = 0; taps < 5 && shows("btn_scrollCue"); ++taps) {
        tap("btn_scrollCue");
        wait(1s);
    }
    EXPECT_FALSE(shows("btn_scrollCue"));
    // The open store would keep the old cells, so it is closed before the shorter catalogue is
    // served.
    hall::windowManager().closeWindowByTag(hall::WindowTag::GiftStorePopu, true);
    step();

    serve({gift(1, 1, 1'000), gift(1, 2, 1'000), gift(1, 3, 1'000)});
    open({.from = GiftStoreFrom::myInfo});
    ASSERT_TRUE(shows("svGift"));
    EXPECT_FALSE(shows("btn_scrollCue"));
}

TEST_F(GiftStoreTest, OnlyFreeGiftsOrNoneLeaveNothingToChoose) {
    serve({gift(1, 1, 0), gift(1, 2, 0)});
    open({.from = GiftStoreFrom::myInfo});
    EXPECT_EQ(cells(), 0);
    EXPECT_TRUE(shows("text_empty"));
    back();
    wait(1s);

    // Now the catalogue is kept, and the store builds at the end of its opening: still nothing chosen.
    record();
    // The earlier opening left the fetched catalogue with the client, and record() does not drop
    // it, so this store takes the other way of building.
    open({.from = GiftStoreFrom::myInfo});
    EXPECT_TRUE(shows("text_empty"));
    EXPECT_TRUE(dynamic_cast<ui::Button&>(find("btn_buy")).isGray()) << "nothing to buy";
    EXPECT_ANY_THROW(tap("btn_buy")) << "and deaf to a tap";
    wait(500ms);
    EXPECT_FALSE(sent);
    back();
    wait(1s);

    // Opened from None, the store offers no button at all, whatever the catalogue holds.
    open({.from = GiftStoreFrom::None});
    EXPECT_FALSE(shows("btn_buy") || shows("btn_send") || shows("btn_sendAll"));
}

TEST_F(GiftStoreTest, ATapMovesTheFrame) {
    open({.from = GiftStoreFrom::myInfo});
    auto& list = find("svGift");
    auto& first = *list.getChildren()[0];
    auto& second = *list.getChildren()[1];
    // The first gift may or may not be chosen already, so it is tapped explicitly before the frame
    // is expected to leave it.
    tap(first.find("btn_bg"));
    step();
    EXPECT_TRUE(first.find("img_select").getVisible());
    tap(second.find("btn_bg"));
    step();
    EXPECT_FALSE(first.find("img_select").getVisible());
    EXPECT_TRUE(second.find("img_select").getVisible());
}

// Whatever its words, the tag keeps its corner: 60 by 20 at the card's right, 40 units up and so clear of the price
// strip. The words keep their size, on the tag when they fit, else running out to its left but not off the card.
TEST_F(GiftStoreTest, TheDurationTagKeepsItsCornerAndItsWordsStayOnTheCard) {
    constexpr int kDay = 86'400;
    // The three durations, in seconds, give words of different lengths: seven days, one hour and
    // thirty days.
    serve({gift(1, 1, 500, 7 * kDay), gift(1, 2, 500, 3600), gift(1, 3, 500, 30 * kDay)});
    open({.from = GiftStoreFrom::myInfo});
    auto& list = find("svGift");
    ASSERT_EQ(list.getChildren().size(), 3U);
    for (const core::DrawingBase* cell : list.getChildren()) {
        auto& words = dynamic_cast<ui::Text&>(cell->find("text_time"));
        const std::string what = words.getText();
        const core::Rect card = cell->find("btn_bg").getScreenRect();
        const core::Rect tag = cell->find("Image2").getScreenRect();
        const core::Rect strip = cell->find("Image1").getScreenRect();
        const core::Rect text = words.getScreenRect();
        EXPECT_EQ(tag.size(), (core::Size{60, 20})) << what;
        EXPECT_FLOAT_EQ(tag.right(), card.right()) << what;
        EXPECT_FLOAT_EQ(card.bottom() - tag.bottom(), 40) << what;
        EXPECT_LT(tag.bottom(), strip.y) << what << ": over the price strip";
        EXPECT_FLOAT_EQ(words.getStyle().fontSize, 24) << what;
        EXPECT_LE(text.right(), card.right()) << what << ": off the card";
        EXPECT_NEAR(text.center().y, tag.center().y, 0.5) << what;
        // The tag is 60 wide, so words of up to 52 units count as fitting and must be centred.
        // Longer ones are held only to the card's right edge and the tag's height.
        if (words.getTextSize().width <= tag.width - 8) {
            EXPECT_NEAR(text.center().x, tag.center().x, 0.5) << what << ": a short one stands in the tag's middle";
        }
    }
    // The second gift lasts 3600 seconds, which is told as one hour.
    EXPECT_EQ(dynamic_cast<ui::Text&>(list.getChildren()[1]->find("text_time")).getText(), "1 ชั่วโมง");
}

} // namespace
} // namespace screens
