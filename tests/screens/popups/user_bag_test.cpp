/*
 * Follows the bag page of the player's information popup: where gifts stand among the props, how a
 * purchase joins them, how tiles are laid out and what an empty bag says. Tests that need a
 * certain content replace the sandbox server's answers before the bag is opened; others start from
 * the default bag and buy through the HTTP module. Cells are then read by name, as gift_1 onwards
 * in the order shown, and the worn gift is read from the user data.
 */
#include "hall/data/now.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/shell/game_window.h"
#include "sandbox/server.h"
#include "support/hall_test.h"
#include "ui/text.h"

namespace screens {
namespace {

using namespace std::chrono_literals;
using base::Json;

/// A guest at the bag page of the information popup.
class UserBagTest : public support::HallTest {
protected:
    UserBagTest() {
        logIn();
        wait(2500ms);
    }

    void openBag() {
        tap("btn_head");
        wait(1s);
        tap("view_props/btn_unselect");
        wait(300ms);
    }

    // As the gift store buys, which the bag hears whoever opened the store.
    void buy(int type, int id) {
        // The order maps a type to ids and their counts, both keys as strings: buy(1, 2) sends
        // {"1": {"2": 1}}.
        const Json giftArr{{std::to_string(type), Json{{std::to_string(id), 1}}}};
        hall::httpModule().execute(hall::WebCommand::GIFT_STORE_BUY, {{"giftArr", giftArr}});
        wait(1s);
    }

    core::Vec2 cellAt(int gift) { return find("gift_" + std::to_string(gift)).getPos(); }
};

TEST_F(UserBagTest, GiftsStillValidFollowThePropsInRowsOfFour) {
    // Replaced before the bag opens, so that this list is the one it gets.
    sandboxServer().web.replace("GiftSystem.getUserGiftList", [](const sandbox::WebCall&) {
        const std::int64_t now = hall::unixNow();
        Json list = Json::array();
        // Type, id and seconds left. Of the seven, the one with 0 left and the one of type 7 drop
        // out, so five cells remain and their numbers close up: gift_2 is {1, 3}, not {1, 2}.
        for (const auto& [type, id, left] : std::initializer_list<std::tuple<int, int, int>>{
                 {1, 1, 3600}, {1, 2, 0}, {7, 7, 3600}, {1, 3, 90'000}, {2, 1, 60}, {2, 2, 60}, {2, 3, 60}})
            list.push(Json{{"giftType", type}, {"giftId", id}, {"expireTime", now + left}});
        return list;
    });
    openBag();
    // The expired gift and the one the catalogue lacks are left out.
    EXPECT_FALSE(shows("gift_6"));
    const core::Vec2 origin = find("image_pros").getPos();
    const float column = find("sv_bag").getSize().width / 4;
    // The two prop tiles take the first two columns, so gift n stands at place n + 1, counted from
    // 0 in rows of four. Gift 1 is at place 2, in the third column; gift 3 at place 4 starts the
    // second row, 136 lower; gift 5 at place 6 is in its third column.
    EXPECT_EQ(cellAt(1), (core::Vec2{origin.x + 2 * column, origin.y}));
    EXPECT_EQ(cellAt(2), (core::Vec2{origin.x + 3 * column, origin.y}));
    EXPECT_EQ(cellAt(3), (core::Vec2{origin.x, origin.y + 136}));
    EXPECT_EQ(cellAt(5), (core::Vec2{origin.x + 2 * column, origin.y + 136}));
    // 3600 seconds are one hour; 90'000 are a day of 86'400 and an hour more.
    expect("gift_1/text_time", "1 ชั่วโมง");
    expect("gift_2/text_time", "1 วัน 1 ชั่วโมง");
    expect("text_cardCount", std::to_string(hall::MyUserData().getPrivateRoomCardCount()));
}

TEST_F(UserBagTest, ABoughtGiftJoinsTheBagOnceAndATapWearsAnother) {
    openBag();
    EXPECT_FALSE(shows("gift_1"));
    buy(1, 1);
    ASSERT_TRUE(shows("gift_1"));
    expect("gift_1/text_time", "1 วัน");
    buy(1, 1);
    // The same gift bought again adds a day to the cell it has, rather than opening a second one.
    expect("gift_1/text_time", "2 วัน");
    EXPECT_FALSE(shows("gift_2"));
    buy(1, 2);
    ASSERT_TRUE(shows("gift_2"));
    // Buying also puts the gift on, so the last one bought is worn until the tap below changes it.
    EXPECT_EQ(hall::MyUserData().getGiftId(), (hall::GiftId{1, 2}));

    tap("gift_1/btn_bg");
    wait(1s);
    EXPECT_EQ(hall::MyUserData().getGiftId(), (hall::GiftId{1, 1}));
}

// Each tile shows its picture large, its name across the picture's foot with air to both sides of the tile, and its
// count strip under both.
TEST_F(UserBagTest, EveryTileKeepsItsNameInsideItAndClearOfItsCountStrip) {
    openBag();
    buy(1, 1);
    const struct {
        const char* tile;
        const char* picture;
        const char* name;
        const char* strip;
    } tiles[] = {{"image_pros", "img_propsIcon", "text_propsName", "img_propsCount"},
                 {"img_roomCard", "img_cardIcon", "text_cardName", "img_cardCount"},
                 {"gift_1", "img_icon", "text_name", "Image1"}};
    for (const auto& [tile, picture, name, strip] : tiles) {
        SCOPED_TRACE(tile);
        const std::string in = std::string(tile) + "/";
        // An empty name would pass the checks of place below without showing anything, so it stops
        // the test here.
        ASSERT_FALSE(dynamic_cast<ui::Text&>(find(in + name)).getText().empty());
        const core::Rect card = hall::restingRect(find(tile));
        const core::Rect words = hall::restingRect(find(in + name));
        const core::Rect art = hall::restingRect(find(in + picture));
        // The margin goes with the tile: one 100 wide leaves 7 free on either side of the name.
        const float air = card.width * 0.07F;
        EXPECT_GE(words.x, card.x + air) << "the name against the tile's left border";
        EXPECT_LE(words.right(), card.right() - air) << "the name against the tile's right border";
        EXPECT_GE(art.height, card.height * 0.6F) << "the picture squeezed to the tile's top";
        // The name may lie over the picture, but has to start at or below its middle.
        EXPECT_GE(words.y, art.center().y) << "the name over the picture's middle";
        EXPECT_TRUE(words.intersection(hall::restingRect(find(in + strip))).empty());
    }
}

TEST_F(UserBagTest, AnEmptyBagSaysSoAndGreysTheGoodsThatThePlayerHasNoneOf) {
    sandboxServer().web.replace("Props.getUserAllProps", [](const sandbox::WebCall&) {
        // Both goods are listed with a count of zero, so their tiles stay in the bag and are
        // tinted rather than missing.
        return Json::array({Json{{"pnid", 2001}, {"pcnter", 0}}, Json{{"pnid", 3000}, {"pcnter", 0}}});
    });
    sandboxServer().web.replace("GiftSystem.getUserGiftList", [](const sandbox::WebCall&) { return Json::array(); });
    openBag();
    ASSERT_TRUE(shows("view_bag_note/text_empty"));
    expect("view_bag_note/text_empty", "ยังไม่มีไอเทมหรือของขวัญในกระเป๋าค่ะ");
    expect("pros_count_text", "0");
    EXPECT_NE(find("image_pros").getColor(), (core::Color{255, 255, 255}));
    EXPECT_NE(find("img_roomCard").getColor(), (core::Color{255, 255, 255}));

    // A prop that comes in lights its cell, and the note speaks of gifts alone.
    hall::MyUserData().setPropCount(3);
    // The number was changed in the user data while the bag was open, and no web call was made for
    // it: the page has to follow the data by itself.
    step();
    EXPECT_EQ(find("image_pros").getColor(), (core::Color{255, 255, 255}));
    expect("view_bag_note/text_empty", "ยังไม่มีของขวัญ เลือกซื้อได้ที่ร้านของขวัญค่ะ");
    buy(1, 1);
    EXPECT_TRUE(shows("gift_1"));
    EXPECT_FALSE(shows("view_bag_note/text_empty"));
}

} // namespace
} // namespace screens
