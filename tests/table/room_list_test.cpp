/*
 * Drives the room list screen of a running hall and checks what it shows and where a tap leads. A
 * test sets the user's chips through MyUserData, opens a game's lobby, and often replaces the
 * rooms with a list of its own through roomListArrives. It then reads the outcome back from nodes
 * found by path, from screen rectangles, or from the state the hall has moved to. Tile names count
 * places from 1 while the vector of tiles counts from 0, so the tests subtract 1 to go from one to
 * the other. Chips are set before the lobby opens wherever the choice of room or the resting place
 * of the list depends on them.
 */
#include "table/room_list.h"

#include "base/json.h"
#include "base/user_level.h"
#include "common/toolkit.h"
#include "core/display.h"
#include "core/event_dispatcher.h"
#include "games/dummy/protocol/commands.h"
#include "games/dummy/room/room_controller.h"
#include "games/hilo/protocol/commands.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "strings/table.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scroll_view.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace table {
namespace {

using hall::MyUserData;
using hall::States;

// The sandbox's Dummy rooms: level, ante, least chips, most chips.
constexpr base::Chips kSecondRoomMinimum = 30'000;
// Also lies inside the second room's range of 30,000 to 500,000, so this one amount tells a choice
// of the first fitting room from a choice of the dearest.
constexpr base::Chips kThirdRoomMinimum = 150'000;
// Over the second room's 500,000 but well over its minimum too, which separates a check of the
// lower limit from a check of both.
constexpr base::Chips kAboveSecondRoomLimit = 600'000;
constexpr base::Chips kTopRoomOnly = 60'000'000; // above the fifth room's limit

// Logs in before the test body runs and leaves the opening of the list to the test, so that chips
// can be set first.
class RoomListTest : public support::HallTest {
protected:
    // The launch settings pass through to the hall, which lets a derived fixture run the same
    // helpers on another screen size.
    explicit RoomListTest(const app::Launch& launch = {}) : HallTest(launch) {}

    void SetUp() override { logIn(); }

    // Waits for the state, then for the quick start button, then for a last second, so that a tap
    // made right after it reaches the list. It enters Dummy's lobby; a test of another game has to
    // open its own.
    void openRoomList() {
        hall::app().getGame(dummy::kGameId)->enterLobby();
        waitFor(States::GameLobby);
        until("btn_quickStart");
        wait(1s); // the shade of a popup that has just closed
    }

    // The path is Dummy's. Hi-Lo's screen spells its outer view differently, so its test looks the
    // list up by itself.
    ui::ScrollView& list() { return find<ui::ScrollView>("view_roomList/sv_roomList"); }

    // The vector is a copy made at the call. Call this again after a new list arrives instead of
    // keeping the old pointers.
    std::vector<core::DrawingBase*> tiles() { return list().getChildren(); }

    // Visibility is tested first, so the text is read only from a notice that is on the screen.
    bool notices(std::string_view text) { return shows("AlarmTip") && textOf("AlarmTip") == text; }

    // Takes a place counted from 1 and taps the button inside the tile, then takes one step so
    // that the tap can have its effect.
    void tapTile(int place) {
        tap(RoomList::tileName(place) + "/btn_bg");
        step();
    }

    // Reads the level from the table of the room that was entered, not from the tile that was
    // tapped, so it shows where the user really ended up. A controller of another game gives -1,
    // which matches no level in these tests.
    int enteredLevel() {
        waitFor(States::GameRoom);
        auto* room = dynamic_cast<dummy::RoomController*>(hall::StateChange::currentController());
        return room ? room->table().room.listed.level : -1;
    }

    // Hides the driver's own lookup and adds the type wanted. The cast is to a reference, so a
    // node of another type throws std::bad_cast at the lookup instead of handing back null.
    template <class T = core::DrawingBase>
    T& find(std::string_view path) {
        // The qualified name matters: a plain find here would call this template again without
        // end.
        return dynamic_cast<T&>(HallDriver::find(path));
    }
};

TEST(AnteTexts, TheWholeFormRoundsDownAndTheDecimalFormKeepsTheDecimals) {
    struct Case {
        base::Chips amount;
        std::string_view whole;
        std::string_view decimal;
    };
    // The amounts stand on both sides of each change of unit. 999,999 is cut to 999K and not
    // rounded up to 1M, and 1,234 loses its 234 in the whole form but keeps it as 1.234K in the
    // decimal one. Amounts under a thousand and negative ones come out as plain digits in both
    // forms.
    for (const Case& test : {Case{500, "500", "500"},
                             {999, "999", "999"},
                             {1'000, "1K", "1K"},
                             {1'500, "1K", "1.5K"},
                             {1'234, "1K", "1.234K"},
                             {999'999, "999K", "999.999K"},
                             {1'000'000, "1M", "1M"},
                             {2'500'000, "2M", "2.5M"},
                             {10'000'000'000, "10B", "10B"},
                             {-5'000, "-5000", "-5000"}}) {
        EXPECT_EQ(anteText(test.amount, AnteForm::Whole), test.whole) << test.amount;
        EXPECT_EQ(anteText(test.amount, AnteForm::Decimal), test.decimal) << test.amount;
    }
}

// The list goes from six tiles to seven and then to five, so the last check meets a row that once
// held more tiles than it needs.
TEST_F(RoomListTest, TilesStandInOneRowAndAShorterListDropsTheSurplus) {
    MyUserData().setMoney(50'000);
    openRoomList();
    ASSERT_EQ(tiles().size(), 6U);
    EXPECT_EQ(textOf("room_1/text_ante"), "เดิมพัน10");
    EXPECT_EQ(textOf("room_1/text_minlimit"), "นำเข้าต่ำสุด1K");
    EXPECT_EQ(textOf("room_2/text_minlimit"), "นำเข้าต่ำสุด30K");

    // Each tile wears the picture of its place in the list; one beyond the drawn places wears the last of them.
    roomListArrives(dummy::kGameId, "[1, 10, 1000, 100000], [2, 50, 30000, 500000], [3, 200, 150000, 2000000], "
                                    "[4, 1500, 800000, 10000000], [5, 5000, 4000000, 50000000], "
                                    "[6, 10000, 8000000, 100000000], [7, 20000, 16000000, 200000000]");
    ASSERT_EQ(tiles().size(), 7U);
    // The fourth ante is 1,500 in this list, which the decimal form would write as 1.5K; 1K shows
    // that the whole form is in use.
    EXPECT_EQ(textOf("room_4/text_ante"), "เดิมพัน1K") << "Dummy's antes stay in whole thousands";
    // Pairs of place and picture number. Place 7 expects picture 6, the last one drawn.
    for (const auto& [place, look] : {std::pair{1, 1}, {6, 6}, {7, 6}})
        EXPECT_EQ(tiles()[static_cast<std::size_t>(place) - 1]->find<ui::Button>("btn_bg").getFile().file,
                  "lobbyRoom/card/level_" + std::to_string(look) + ".png");

    roomListArrives(dummy::kGameId, "[1, 10, 1000, 100000], [2, 50, 30000, 500000], [3, 200, 150000, 2000000], "
                                    "[4, 1000, 800000, 10000000], [5, 5000, 4000000, 50000000]");
    const auto shown = tiles();
    ASSERT_EQ(shown.size(), 5U);
    // Tiles are 266 wide and start 286 apart, which leaves a gap of 20; the fifth starts at 4 *
    // 286 = 1144.
    const float expected[] = {0, 286, 572, 858, 1144};
    for (std::size_t index = 0; index < shown.size(); ++index) {
        EXPECT_EQ(shown[index]->getName(), RoomList::tileName(static_cast<int>(index) + 1));
        EXPECT_FLOAT_EQ(shown[index]->getPos().x, expected[index]) << index;
        EXPECT_EQ(shown[index]->getSize(), (core::Size{266, 346}));
    }
    // The game's own list has to shrink with the tiles, or the two would disagree about which
    // rooms exist.
    EXPECT_EQ(hall::app().getGame(dummy::kGameId)->getRoomList().size(), 5U);
}

// At more than twice as wide as high, this screen has room for four tiles with space left over.
class RoomListOnAWidePhone : public RoomListTest {
protected:
    RoomListOnAWidePhone() : RoomListTest({.engine = {.screen = {2340, 1080}}}) {}
};

// A row that the screen holds whole stands in its middle, with nothing to scroll to; a longer one starts at the left.
TEST_F(RoomListOnAWidePhone, ARowThatFitsStandsInTheMiddle) {
    openRoomList();
    roomListArrives(dummy::kGameId, "[1, 10, 1000, 100000], [2, 50, 30000, 500000], [3, 200, 150000, 2000000], "
                                    "[4, 1000, 800000, 10000000]");
    ASSERT_EQ(tiles().size(), 4U);
    const core::Rect frame = list().getScreenRect();
    // Both margins are measured in screen coordinates, from the list's edge to the outer edge of
    // the first and of the last tile. Equal margins mean a centred row.
    const float left = tiles().front()->getScreenRect().x - frame.x;
    const float right = frame.right() - tiles().back()->getScreenRect().right();
    EXPECT_NEAR(left, right, 1);
    EXPECT_GT(left, 78);
    // Equal lengths leave no distance to scroll.
    EXPECT_DOUBLE_EQ(list().getViewLength(), list().getFrameLength());

    roomListArrives(dummy::kGameId, "[1, 10, 1000, 100000], [2, 50, 30000, 500000], [3, 200, 150000, 2000000], "
                                    "[4, 1000, 800000, 10000000], [5, 5000, 4000000, 50000000], "
                                    "[6, 10000, 8000000, 100000000]");
    ASSERT_EQ(tiles().size(), 6U);
    // The shift that centred the four tiles must be gone once the row is too long, or the first
    // tile would start away from the left end.
    EXPECT_FLOAT_EQ(tiles().front()->getPos().x, 0);
    EXPECT_GT(list().getViewLength(), list().getFrameLength());
}

/// The tiles that lie partly in the list's window: none, when the list shows whole tiles only.
std::vector<std::string> cutTiles(ui::ScrollView& list) {
    const core::Rect window = list.getScreenRect();
    std::vector<std::string> cut;
    for (const core::DrawingBase* tile : list.getChildren()) {
        const core::Rect rect = tile->getScreenRect();
        // Half a pixel of slack on each side absorbs rounding. In a window from 0 to 1000, a tile
        // that starts at 999.8 counts as outside, while one from 990 to 1256 is neither inside nor
        // outside and so is cut.
        const bool inside = rect.x >= window.x - 0.5F && rect.right() <= window.right() + 0.5F;
        const bool outside = rect.right() <= window.x + 0.5F || rect.x >= window.right() - 0.5F;
        if (!inside && !outside)
            cut.push_back(tile->getName());
    }
    return cut;
}

// Runs one test body on several screen shapes, since the width left over beside whole tiles
// differs from one to the next.
class RoomListOnEveryScreen : public RoomListTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can already be used
    // here to choose the screen.
    RoomListOnEveryScreen() : RoomListTest({.engine = {.screen = {GetParam().first, GetParam().second}}}) {}
};

// A row longer than the screen shows whole tiles at rest, with its arrows beside them, never on one; a step of the
// arrows brings the next tile in whole.
TEST_P(RoomListOnEveryScreen, ALongRowShowsWholeTiles) {
    // The first room takes 1,000 to 100,000, so these chips suit it and the list rests at its left
    // end, with the hidden tiles to the right.
    MyUserData().setMoney(50'000);
    openRoomList();
    roomListArrives(dummy::kGameId, "[1, 10, 1000, 100000], [2, 50, 30000, 500000], [3, 200, 150000, 2000000], "
                                    "[4, 1000, 800000, 10000000], [5, 5000, 4000000, 50000000], "
                                    "[6, 10000, 8000000, 100000000], [7, 20000, 16000000, 200000000]");
    wait(300ms);
    ASSERT_TRUE(shows("btn_scroll_right"));
    EXPECT_THAT(cutTiles(list()), testing::IsEmpty());
    // The arrow has to start at or beyond the list's right edge, which keeps it off the tiles
    // wherever the row stands.
    EXPECT_GE(find("btn_scroll_right").getScreenRect().x, list().getScreenRect().right());
    tap("btn_scroll_right");
    wait(300ms);
    EXPECT_THAT(cutTiles(list()), testing::IsEmpty()) << "after a step";
    EXPECT_TRUE(shows("btn_scroll_left"));
    EXPECT_LE(find("btn_scroll_left").getScreenRect().right(), list().getScreenRect().x);
}

// The shapes are 16:9, 4:3 and one wider than 2:1.
INSTANTIATE_TEST_SUITE_P(Screens, RoomListOnEveryScreen,
                         testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2340, 1080}));

TEST_F(RoomListTest, WithNoRoomsTheListIsEmptyAndQuickStartSaysSo) {
    openRoomList();
    roomListArrives(dummy::kGameId, "");
    wait(5s);
    EXPECT_TRUE(tiles().empty());
    EXPECT_EQ(textOf("view_roomList/empty_note/text_empty"), STR_ROOM_LIST_EMPTY.text());
    EXPECT_TRUE(find<ui::Button>("btn_quickStart").isGray()) << "nothing to start";
    // The button is gray but still takes the tap, and answers it with a notice.
    tap("btn_quickStart");
    step();
    EXPECT_TRUE(notices(STR_MONEY_LESS_THAN_MIN)) << textOf("AlarmTip");
    // Gives a wrongly started change of state time to show itself before the state is read.
    wait(1s);
    EXPECT_EQ(hall::StateChange::currentState(), States::GameLobby);
}

TEST_F(RoomListTest, QuickStartEntersTheFirstRoomWhoseRangeHoldsTheChips) {
    // 150,000 is over the first room's limit of 100,000. The second room's range and the third's
    // both hold it, and the earlier one wins, so level 2 is expected.
    MyUserData().setMoney(kThirdRoomMinimum);
    openRoomList();
    EXPECT_FALSE(find<ui::Button>("btn_quickStart").isGray());
    tap("btn_quickStart");
    EXPECT_EQ(enteredLevel(), 2);
}

// Short of the minimum, a tile offers the room that suits the chips; with too few chips for any room it says so.
TEST_F(RoomListTest, ATapBelowTheMinimumOffersAQuickChoiceOfRoom) {
    struct Case {
        base::Chips chips;
        int entered; ///< 0: no room suits
    };
    // Both amounts are short of the third room's 150,000. 30,000 fits the first room as well as
    // the second, so the quick choice enters level 1; 500 is under the first room's 1,000 and fits
    // nowhere.
    for (const Case& test : {Case{kSecondRoomMinimum, 1}, Case{500, 0}}) {
        MyUserData().setMoney(test.chips);
        openRoomList();
        tapTile(3);
        until("lobbyConfirmPopuLayout/text_content");
        EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"),
                  STR_MONEY_LESS_THAN_ANTE(ToolKit::skipMoney(kThirdRoomMinimum)));
        // The popup is only an offer, and the hall stays in the lobby until it is confirmed.
        EXPECT_EQ(hall::StateChange::currentState(), States::GameLobby);
        wait(1s); // the popup's opening
        tap("lobbyConfirmPopuLayout/btn_confirm");
        if (test.entered == 0) {
            until([&] { return notices(STR_MONEY_NOT_ENOUGH); }, "the notice");
            wait(1s);
            EXPECT_EQ(hall::StateChange::currentState(), States::GameLobby);
        } else {
            EXPECT_EQ(enteredLevel(), test.entered);
            // Leaves the room for the hall's main lobby, so that the next case opens the list
            // afresh with its own chips.
            hall::StateChange::changeState(States::Lobby);
            waitFor(States::Lobby);
        }
    }
}

TEST_F(RoomListTest, ATapWithTheMinimumEntersThatRoomWhateverTheUpperLimit) {
    // A tap on a tile weighs the lower limit alone: 600,000 is over the second room's 500,000, yet
    // level 2 is entered. Quick start would pass that room over.
    MyUserData().setMoney(kAboveSecondRoomLimit);
    openRoomList();
    tapTile(2);
    EXPECT_EQ(enteredLevel(), 2);
}

TEST_F(RoomListTest, TheListScrollsToTheTileOfTheRoomThatSuitsTheChips) {
    MyUserData().setMoney(kTopRoomOnly);
    openRoomList();
    wait(1s);
    // The first tile being out of sight proves that the list has moved; the checks below prove
    // that the sixth tile is whole inside it.
    EXPECT_FALSE(shows("room_1/btn_bg"));
    const core::Rect view = list().getScreenRect();
    const core::Rect top = HallDriver::find("room_6").getScreenRect();
    EXPECT_LE(top.x + top.width, view.x + view.width + 0.5F);
    EXPECT_GE(top.x, view.x);
}

// Five rooms run past the screen: an arrow says so at the end that hides one, and a tap on it brings that one in.
TEST_F(RoomListTest, AnArrowShowsWhereMoreRoomsLieAndBringsTheNextOneIn) {
    // These chips suit the first room, so the list starts at its left end and the left arrow has
    // nothing to show.
    MyUserData().setMoney(50'000);
    openRoomList();
    roomListArrives(dummy::kGameId, "[1, 10, 1000, 100000], [2, 50, 30000, 500000], [3, 200, 150000, 2000000], "
                                    "[4, 1000, 800000, 10000000], [5, 5000, 4000000, 50000000]");
    step();
    const core::Rect view = list().getScreenRect();
    // Fetches the tiles anew at each call, so it sees where they stand after a scroll. The list's
    // own rectangle is taken once, because the tiles move and their window does not.
    const auto inView = [&](int place) {
        const core::Rect tile = tiles()[static_cast<std::size_t>(place) - 1]->getScreenRect();
        return tile.x >= view.x - 0.5F && tile.right() <= view.right() + 0.5F;
    };
    // An assertion, since the taps below mean nothing if the fifth tile is already in view.
    ASSERT_FALSE(inView(5));
    EXPECT_TRUE(shows("btn_scroll_right"));
    EXPECT_FALSE(shows("btn_scroll_left"));
    // The arrow stands beside the last whole tile, not on its frame.
    const core::Rect arrow = find("btn_scroll_right").getScreenRect();
    // Index 3 is the fourth tile, the last one that fits whole at the left end.
    EXPECT_TRUE(arrow.intersection(tiles()[3]->getScreenRect()).empty());

    tap("btn_scroll_right");
    wait(300ms);
    EXPECT_TRUE(inView(5));
    EXPECT_FALSE(shows("btn_scroll_right")) << "nothing more lies to the right";
    EXPECT_TRUE(shows("btn_scroll_left"));

    tap("btn_scroll_left");
    wait(300ms);
    EXPECT_TRUE(inView(1));
    EXPECT_FALSE(shows("btn_scroll_left"));

    // Four rooms fit, and no arrow shows.
    roomListArrives(dummy::kGameId, "[1, 10, 1000, 100000], [2, 50, 30000, 500000], [3, 200, 150000, 2000000], "
                                    "[4, 1000, 800000, 10000000]");
    // The list has just shrunk from five tiles to four, so arrows left from the longer row would
    // be caught here.
    wait(300ms);
    EXPECT_FALSE(shows("btn_scroll_right"));
    EXPECT_FALSE(shows("btn_scroll_left"));
}

TEST_F(RoomListTest, TheExperienceBarFillsByTheLevelShareAndStopsAt99) {
    struct Case {
        int level;
        std::int64_t exp;
        float width;
    };
    // The table counts from 0, so index 4 holds the bounds of level 5.
    const auto [x1, x2] = base::userLevelExp[4];
    // The width is 4 plus 160 times the share of the level that is done. Half way gives 4 + 80 =
    // 84, and a full level stops at 4 + 158.4 = 162.4. Experience far past the upper bound stops
    // there too, and level 60 shows the same width with no experience at all.
    const Case cases[] = {
        {5, x1, 4},
        {5, x1 + (x2 - x1) / 2, 4 + 160 * 0.5F},
        {5, x2, 4 + 160 * 0.99F},
        {5, x2 * 10, 4 + 160 * 0.99F},
        {60, 0, 4 + 160 * 0.99F},
    };
    // The data is set before the screen opens, and the lobby is left after each case so that the
    // next one builds the bar again.
    for (const Case& test : cases) {
        MyUserData().setLevel(test.level);
        MyUserData().setExp(test.exp);
        openRoomList();
        EXPECT_NEAR(find("img_player/img_progress").getSize().width, test.width, 0.5F) << test.level << " " << test.exp;
        hall::StateChange::changeState(States::Lobby);
        waitFor(States::Lobby);
    }
}

TEST_F(RoomListTest, ThePlayerCardFollowsTheChipsAndTheNick) {
    openRoomList();
    // The screen is already open when the chips and the nick change, so the card has to follow the
    // change and not just read the values once.
    MyUserData().setMoney(1'234'567);
    MyUserData().setNick("มะลิ");
    step();
    EXPECT_EQ(textOf("img_player/view_chipnumber"), ToolKit::formatMoney(1'234'567));
    EXPECT_EQ(textOf("img_player/text_nick"), "มะลิ");
    EXPECT_TRUE(shows("img_player/btn_headbg/view_head/headImage"));
}

TEST_F(RoomListTest, TheOnlineCountsFollowTheGameLoginAnswer) {
    openRoomList();
    // Plays the part of the web reply: each pair is a level and its count of players, and the
    // request carries the game the counts were asked for.
    const auto answer = [this](int gameId, std::string_view counts) {
        const auto envelope =
            base::Json::parse(R"({"code": 1, "data": {"onlinenumber": [)" + std::string(counts) + "]}}");
        core::dispatch(hall::WebAnswer{.command = hall::WebCommand::GET_GAME_LOGIN,
                                       .isSuccess = true,
                                       .envelope = envelope,
                                       .request = {{"sid", gameId}}});
        step();
    };
    answer(dummy::kGameId, "[1, 37], [2, 5]");
    EXPECT_EQ(textOf("room_1/view_online"), "37");
    EXPECT_EQ(textOf("room_2/view_online"), "5");
    // A room that the answer does not mention shows 0.
    EXPECT_EQ(textOf("room_3/view_online"), "0");

    // Another game's list, asked for by a screen that has gone, is not this one's.
    answer(1007, "[1, 2], [2, 2], [3, 2]");
    EXPECT_EQ(textOf("room_1/view_online"), "37");
    EXPECT_EQ(textOf("room_3/view_online"), "0");
}

// Hi-Lo's cards stand three above and two below, each with the dice and the name of its level, and the ante written
// whole after its caption with no minimum beside it; a sixth room wears the fifth one's pictures at the list's corner.
TEST_F(RoomListTest, HiLosCardsStandInTwoRowsWithTheirLevelsAndWholeAntes) {
    // Opened by hand because openRoomList enters Dummy's lobby.
    hall::app().getGame(hilo::kGameId)->enterLobby();
    waitFor(States::GameLobby);
    until("btn_quickStart");
    // Once the screen has its online counts: the sandbox's rooms, the second with an ante of 2,500, and a sixth.
    wait(1s);
    // Builds one room record in which just the level and the ante vary; the other fields are the
    // same in each row.
    const auto row = [](int level, std::string_view ante) {
        return fmt::format("[{}, 1, {}, 7, 15, 9, 0, 1000, 0, 100, 500, 1000, 5000, 100, 100000, 1000, 5000, 10000]",
                           level, ante);
    };
    roomListArrives(hilo::kGameId, fmt::format("{}, {}, {}, {}, {}, {}", row(1, "100"), row(2, "2500"), row(3, "10000"),
                                               row(4, "100000"), row(5, "1000000"), row(6, "5")));
    ASSERT_EQ(find("view_roomlist/sv_roomList").getChildren().size(), 6U);
    // Offsets from the view's corner in layout units, in order of place; the sixth has no drawn
    // place and falls back to the corner.
    const std::vector<core::Vec2> places{{150, 45}, {510, 25}, {870, 45}, {330, 225}, {700, 225}, {0, 0}};
    const core::Rect frame = find("view_roomlist").getScreenRect();
    const float scale = core::display().layoutScale;
    for (int place = 1; place <= 6; ++place) {
        SCOPED_TRACE(place);
        const std::string card = RoomList::tileName(place);
        const core::Rect rect = find(card).getScreenRect();
        // Screen distances are divided by the layout scale to get layout units: at a scale of 1.5,
        // a card 225 pixels from the edge stands at 150.
        EXPECT_NEAR((rect.x - frame.x) / scale, places[place - 1].x, 1);
        EXPECT_NEAR((rect.y - frame.y) / scale, places[place - 1].y, 1);
        // Place 6 becomes 5 here, so the extra card is expected to wear the last pictures.
        const std::string level = std::to_string(std::min(place, 5));
        EXPECT_EQ(find<ui::Image>(card + "/img_level").getFile(),
                  core::ImageSource("lobbyRoom/dice/dice_level_" + level + ".png"));
        EXPECT_EQ(find<ui::Image>(card + "/img_levelText").getFile(),
                  core::ImageSource("lobbyRoom/dice/text_level_" + level + ".png"));
        EXPECT_TRUE(shows(card + "/img_level") && shows(card + "/img_levelText"));
        EXPECT_EQ(find(card).findChildByName("text_minlimit"), nullptr);
    }
    EXPECT_EQ(textOf("room_1/text_ante"), "เดิมพัน100");
    EXPECT_EQ(textOf("room_2/text_ante"), "เดิมพัน2500");
    EXPECT_EQ(textOf("room_5/text_ante"), "เดิมพัน1000000");
    // The five cards of the first screen lie inside the list, and none covers another's ante. The players' icon keeps
    // to its strip, under the ante.
    for (int place = 1; place <= 5; ++place) {
        const core::Rect ante = find(RoomList::tileName(place) + "/img_anteBg").getScreenRect();
        const core::DrawingBase& online = find(RoomList::tileName(place) + "/view_online");
        // The two assertions guard the calls of front() below, which are undefined on an empty
        // vector.
        ASSERT_FALSE(online.getChildren().empty());
        ASSERT_FALSE(online.getChildren().front()->getChildren().empty());
        const core::Rect icon = online.getChildren().front()->getChildren().front()->getScreenRect();
        const core::Rect strip = online.getScreenRect();
        EXPECT_GE(icon.y, strip.y - 0.5F) << place;
        EXPECT_LE(icon.y + icon.height, strip.y + strip.height + 0.5F) << place;
        EXPECT_GE(icon.y, ante.y + ante.height) << place;
        // The intersection equals the ante's own rectangle just when the strip lies wholly inside
        // the view.
        EXPECT_EQ(ante.intersection(frame), ante) << place;
        // The level's ribbon ends above the ante's strip, with a breath between them.
        const core::Rect ribbon = find(RoomList::tileName(place) + "/Image1").getScreenRect();
        EXPECT_LE(ribbon.bottom(), ante.y - 4 * scale) << place;
        // The rows are staggered and close together, so each ante is held against the other four
        // cards. The sixth is left out because it lies at the corner, outside the drawn places.
        for (int other = 1; other <= 5; ++other) {
            if (other != place) {
                EXPECT_TRUE(find(RoomList::tileName(other) + "/btn_bg").getScreenRect().intersection(ante).empty())
                    << place << " under " << other;
            }
        }
    }
}

} // namespace
} // namespace table
