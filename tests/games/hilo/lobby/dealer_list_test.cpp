/*
 * Plays the banker lobby through the driven client and the sandbox server, reading and tapping
 * views by path. Each test starts logged in, and most open the list before they touch a card. Head
 * counts come either from the sandbox or from onlineListArrives, which dispatches a hand-made web
 * answer so that a test can fix the figures it needs. A tap, the quick start or enterRoom that
 * succeeds ends in TableProbe, which stores its entry in the fixture for entered() to return.
 * Table ids belong to the sandbox, so the tests read them from the game's tables before they build
 * a list.
 */
#include "games/hilo/lobby/dealer_list.h"

#include "base/json.h"
#include "common/toolkit.h"
#include "core/event_dispatcher.h"
#include "core/root_node.h"
#include "drive/banker_room.h"
#include "games/hilo/lobby/dealer_game.h"
#include "games/hilo/protocol/commands.h"
#include "hall/data/game_setting.h"
#include "hall/net/web_answer.h"
#include "hall/shell/base_controller.h"
#include "hall/shell/state_change.h"
#include "sandbox/modules/games.h"
#include "sandbox/server.h"
#include "sandbox/web/web_api.h"
#include "screens/lobby/lobby_game_button.h"
#include "strings/common.h"
#include "strings/hilo/room.h"
#include "strings/table.h"
#include "support/hall_test.h"
#include "table/room_list.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scroll_view.h"

#include <gmock/gmock.h>

#include <map>

namespace hilo::dealer {
namespace {

using hall::MyUserData;
using hall::States;
using table::RoomList;

// The sandbox's two rows: the normal tables take 10,000 chips in and hold up to 60, the advanced ones 1,000,000.
constexpr base::Chips kNormalMinimum = 10'000;
constexpr base::Chips kAdvancedMinimum = 1'000'000;
// At 40 heads quick start passes a table over, and the next table of a row may come into view. A
// tap is judged by kMaxLimit instead, so the two limits have to stay apart.
constexpr int kQuickLimit = 40;
constexpr int kMaxLimit = 60;

/// Where a table's way in ends while the banker room's table is not part of this test: it keeps what it was handed.
class TableProbe : public hall::BaseController {
public:
    // The entry is written through the pointer into the fixture, so it can still be read whatever
    // becomes of this controller. The pointer must not be null.
    TableProbe(hall::BaseState& state, hall::RoomEntry entry, hall::RoomEntry* entered)
        : BaseController("view/hilo/loadingLayout", state) {
        *entered = std::move(entry);
    }
};

// Fixture that swaps the table screen for the probe and gathers the steps the tests share: opening
// the list, feeding it head counts and reading where an entry ended.
class DealerList : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        // A player who is given a million chips here has shared being a millionaire already.
        hall::gameSetting().setMillionaireGuest(1).setMultimillionaireGuest(1);
        // Set again for each test, because the callback captures this fixture and hands the probe
        // the address of its m_entered.
        drive::bankerGame().setTableScreen([this](const hall::RoomEntry& entry) {
            hall::StateChange::setScreen<TableProbe>(States::GameRoom, entry, &m_entered);
        });
    }

    // Enters the lobby and returns once its cards can be tapped. It waits for the state first,
    // then for a card, then for a fixed second, since a reached state alone does not mean that the
    // tables are laid out.
    void openList() {
        drive::bankerGame().enterLobby();
        waitFor(States::GameLobby);
        until([this] { return shows("row2_room_1/btn_bg"); }, "the tables");
        wait(1s); // the shade of a popup that has just closed
    }

    /// The sandbox's head count of each banker table, by table id.
    std::map<int, int> sandboxCounts() {
        // counting() fills the array passed to it, so it has to be an empty array before the call.
        base::Json online = base::Json::array();
        sandboxServer().module<sandbox::Games>().counting(kDealerGameId, online);
        std::map<int, int> counts;
        for (const base::Json& record : online.items())
            counts[record["tid"].asInt()] = record["onlineNumber"].asInt();
        return counts;
    }

    /// An online list as the server would answer it, from "level, tid, heads" records.
    void onlineListArrives(std::initializer_list<std::tuple<int, int, int>> records, int gameId = kDealerGameId) {
        // The record {110, 5000, 2} becomes level 110, tid 5000 and onlineNumber 2, the keys an
        // online list is read by.
        base::Json online = base::Json::array();
        for (const auto& [level, tid, heads] : records)
            online.push({{"level", level}, {"tid", tid}, {"onlineNumber", heads}});
        // The list sits under data.onlinenumber in lower case, while the count inside each record
        // is onlineNumber. A slip in either spelling would make an answer without usable records.
        base::Json envelope{{"code", 1}, {"data", {{"configVersion", {{"room", 1}}}, {"onlinenumber", online}}}};
        // The answer goes straight to the dispatcher, without a web call. The sid of the request
        // says whose list it is, and that is how a test passes off a list as another game's.
        core::dispatch(hall::WebAnswer{.command = hall::WebCommand::GET_GAME_LOGIN,
                                       .isSuccess = true,
                                       .envelope = std::move(envelope),
                                       .request = {{"sid", gameId}}});
        // One step runs before the caller reads the figures, so the views can follow the new
        // counts.
        step();
    }

    /// Every table's id, the first three of each level first.
    static std::vector<int> tableIds() {
        // While there are six tables, ids[0] to ids[2] are the normal ones and ids[3] to ids[5]
        // the advanced ones. The tests rely on this when they pair ids with levels 110 and 111.
        std::vector<int> found;
        for (const DealerTable& table : drive::bankerGame().tables().tables())
            found.push_back(table.room.tableId);
        return found;
    }

    // Both rows are children of the one scroll view, so two rows of three give 6, and a fourth
    // normal table gives 7.
    std::vector<core::DrawingBase*> tiles() { return find("view_roomlist/sv_roomList").getChildren(); }

    // Waits for the table state first, because m_entered is written when the probe is built. A
    // later entry overwrites the value, so tests that enter twice go back to the Lobby in between.
    const hall::RoomEntry& entered() {
        waitFor(States::GameRoom);
        return m_entered;
    }

    // The text is read after the tip is known to be shown, and it must match in full.
    bool notices(std::string_view text) { return shows("AlarmTip") && textOf("AlarmTip") == text; }

    // Hides the driver's find to give the view its own type. The cast is to a reference, so a view
    // of another type throws std::bad_cast and fails the test there instead of yielding a null
    // pointer.
    template <class T = core::DrawingBase>
    T& find(std::string_view path) {
        return dynamic_cast<T&>(HallDriver::find(path));
    }

    // Value-initialised, then filled by TableProbe through the pointer given to it in SetUp.
    hall::RoomEntry m_entered{};
};

// A row's cards take their die by their place among six and the colour of their kind by their place among three.
TEST(DealerCards, SevenTablesOfARowWearTheirDiceAndKindsInTurn) {
    // Seven places are one more than the longer cycle, so the last one shows both starting over:
    // (7 - 1) % 6 + 1 = 1 and (7 - 1) % 3 + 1 = 1.
    const int faces[] = {1, 2, 3, 4, 5, 6, 1};
    const int kinds[] = {1, 2, 3, 1, 2, 3, 1};
    for (int place = 1; place <= 7; ++place) {
        EXPECT_EQ(tableFace(place), faces[place - 1]) << place;
        EXPECT_EQ(tableKind(place), kinds[place - 1]) << place;
    }
}

TEST_F(DealerList, TwoRowsShowTheSandboxsTablesWithTheirHeadCounts) {
    openList();
    const auto& game = drive::bankerGame();
    const auto normal = game.getShowNormalRoomList();
    const auto advanced = game.getShowAdvanceRoomList();
    // The sizes are asserted rather than expected, because the loop below indexes three tables of
    // each row.
    ASSERT_EQ(normal.size(), 3U);
    ASSERT_EQ(advanced.size(), 3U);
    ASSERT_EQ(tiles().size(), 6U);
    const auto counts = sandboxCounts();
    for (int place = 1; place <= 3; ++place) {
        // Places count from 1 in the view names and from 0 in the lists, so room_1 is normal[0]
        // and row2_room_1 is advanced[0].
        const DealerTable& upper = *normal[static_cast<std::size_t>(place) - 1];
        const DealerTable& lower = *advanced[static_cast<std::size_t>(place) - 1];
        EXPECT_EQ(upper.room.level, DealerTables::kNormalLevel);
        EXPECT_EQ(lower.room.level, DealerTables::kAdvancedLevel);
        // The card must show the sandbox's count for that very table id. An id the sandbox does
        // not know makes at() throw.
        EXPECT_EQ(textOf(RoomList::tileName(place) + "/view_online"), std::to_string(counts.at(upper.room.tableId)));
        EXPECT_EQ(textOf(RoomList::tileName(place, 1) + "/view_online"), std::to_string(counts.at(lower.room.tableId)));
        // The card is numbered by its place in the row, not by its table id.
        EXPECT_EQ(textOf(RoomList::tileName(place) + "/roomTypeView"), std::to_string(place));

        // The same column of both rows stands one above the other, a pitch apart.
        const core::Vec2 top = find(RoomList::tileName(place)).getPos();
        const core::Vec2 bottom = find(RoomList::tileName(place, 1)).getPos();
        EXPECT_FLOAT_EQ(top.x, bottom.x);
        EXPECT_FLOAT_EQ(bottom.y - top.y, 240);
    }
    // The tables' ids rise along the rows, as the server numbers them.
    EXPECT_LT(normal[0]->room.tableId, normal[1]->room.tableId);
    // The second card of each row is compared, so the place is the same and the difference in
    // picture comes from the row.
    EXPECT_EQ(find<ui::Image>("room_2/btn_bg/assetIcon").getFile().file, "lobbyRoom/dice/asset10M.png");
    EXPECT_EQ(find<ui::Image>("row2_room_2/btn_bg/assetIcon").getFile().file, "lobbyRoom/dice/asset30M.png");
    // The badge is the picture alone: nothing is written over it.
    EXPECT_TRUE(find("room_2/btn_bg/assetIcon").getChildren().empty());
    EXPECT_TRUE(find("row2_room_2/btn_bg/assetIcon").getChildren().empty());
    EXPECT_EQ(find<ui::Image>("room_3/btn_bg/img_level").getFile().file, "lobbyRoom/dice/dice_level_3.png");
}

TEST_F(DealerList, FromTheLobbysDiceTabThreeTapsReachATable) {
    wait(2500ms);
    tap("view_dice/btn_unselect");
    wait(1s);
    auto* tile = drive::lobbyTile(kDealerGameId);
    // Asserted, since the next line follows the pointer.
    ASSERT_NE(tile, nullptr);
    tap(tile->find("btn_chooseroom"));
    waitFor(States::GameLobby);
    until([this] { return shows("row2_room_1/btn_bg"); }, "the tables");
    wait(1s);
    // Index 1 is the card named room_2. The id is read while the list is still open, before the
    // tap leaves it.
    const int id = drive::bankerGame().getShowNormalRoomList()[1]->room.tableId;
    tap("room_2/btn_bg");
    EXPECT_EQ(entered().room.tableId, id);
    // The entry names the list it was made from, not the Lobby where the three taps began.
    EXPECT_EQ(entered().from, States::GameLobby);
}

// As the hall's quick start asks it: no table is named, and the table screen will choose once the fresh list comes.
TEST_F(DealerList, EnteringWithoutATableAsksForAFreshOnlineList) {
    int asked = 0;
    // Counts the load calls made for this game alone; the comparison adds 1 for a match and 0 for
    // any other call.
    sandboxServer().web.called.add([&asked](const std::string& method, const sandbox::WebCall& call) {
        asked += method == "GameServer.load" && call.gateway == kDealerGameId;
    });
    EXPECT_TRUE(drive::bankerGame().enterRoom());
    // Checked right after enterRoom, with no waiting in between, so the fresh answer has had no
    // time to come in and hide that the old list was dropped.
    EXPECT_FALSE(drive::bankerGame().tables().haveOnline()) << "the last list is forgotten";
    // Table id 0 stands for no table chosen yet; the level and its minimum are already settled.
    EXPECT_EQ(entered().room.tableId, 0);
    EXPECT_EQ(entered().room.level, DealerTables::kNormalLevel);
    EXPECT_EQ(entered().room.minchip, kNormalMinimum);
    // Both halves are needed: one request has gone out, and its answer has been accepted.
    until([&] { return asked == 1 && drive::bankerGame().tables().haveOnline(); }, "the fresh list");

    // Chips past the normal tables' most: the table screen starts with the advanced row.
    hall::StateChange::changeState(States::Lobby);
    waitFor(States::Lobby);
    const base::Chips normalMost = drive::bankerGame().getRoomFromLevel(DealerTables::kNormalLevel)->limit;
    // Two bars have to be cleared, one chip over the normal limit and the advanced minimum, and
    // the larger of the two clears both.
    MyUserData().setMoney(std::max(normalMost + 1, kAdvancedMinimum));
    EXPECT_TRUE(drive::bankerGame().enterRoom());
    EXPECT_EQ(entered().room.tableId, 0);
    EXPECT_EQ(entered().room.level, DealerTables::kAdvancedLevel);
    EXPECT_EQ(entered().room.minchip, kAdvancedMinimum);
}

TEST_F(DealerList, BeforeAnyOnlineListTheRowsShowEmptyTablesAndQuickStartFindsNone) {
    // Put in place before the list is opened, so the requests made on the way in are already
    // refused.
    sandboxServer().web.replace("GameServer.load",
                                [](const sandbox::WebCall&) { return sandbox::WebReply::refusal("busy"); });
    // The chips meet even the advanced minimum, so the notice below comes from the missing list
    // and not from the player's money, although its text speaks of money.
    MyUserData().setMoney(kAdvancedMinimum);
    openList();
    for (const std::string tile : {"room_1", "room_3", "row2_room_1", "row2_room_3"})
        EXPECT_EQ(textOf(tile + "/view_online"), "0") << tile;
    // The cards do not depend on an online list: three tables of each level stand without one,
    // each with 0 heads.
    EXPECT_EQ(tiles().size(), 6U);
    tap("btn_quickStart");
    step();
    EXPECT_TRUE(notices(STR_MONEY_LESS_THAN_MIN)) << textOf("AlarmTip");
    wait(1s);
    // A second later the player is still in the list, so no entry was under way behind the notice.
    EXPECT_EQ(hall::StateChange::currentState(), States::GameLobby);
}

TEST_F(DealerList, ANewCountChangesTheFiguresAndANewTableLaysTheRowOut) {
    openList();
    const auto ids = tableIds();
    ASSERT_EQ(ids.size(), 6U);
    // The address is kept to tell a changed figure from a rebuilt row: if the same six tables come
    // again, the card must be the same object.
    core::DrawingBase* first = &find("room_1");
    onlineListArrives(
        {{110, ids[0], 12}, {110, ids[1], 3}, {110, ids[2], 0}, {111, ids[3], 7}, {111, ids[4], 0}, {111, ids[5], 1}});
    EXPECT_EQ(&find("room_1"), first);
    EXPECT_EQ(textOf("room_1/view_online"), "12");
    EXPECT_EQ(textOf("row2_room_1/view_online"), "7");

    // An answer naming fewer than six tables is not the banker room's list, nor is another game's.
    onlineListArrives({{110, ids[0], 1}, {111, ids[3], 1}});
    // The short answer gave this table 1 head, so 12 shows that it was dropped whole and not taken
    // in part.
    EXPECT_EQ(textOf("room_1/view_online"), "12");
    onlineListArrives(
        {{110, ids[0], 2}, {110, ids[1], 2}, {110, ids[2], 2}, {111, ids[3], 2}, {111, ids[4], 2}, {111, ids[5], 2}},
        1008);
    // This answer had six good records of 2 heads each, so the game id 1008 is the one reason to
    // ignore it.
    EXPECT_EQ(textOf("room_1/view_online"), "12");

    // The shown tables filled to the quick-start limit: the server opens a fourth of each level, and the normal row
    // grows first.
    onlineListArrives({{110, ids[0], kQuickLimit},
                       {110, ids[1], kQuickLimit},
                       {110, ids[2], kQuickLimit},
                       {110, 5000, 2},
                       {111, ids[3], kQuickLimit},
                       {111, ids[4], kQuickLimit},
                       {111, ids[5], kQuickLimit},
                       {111, 5001, 0}});
    // Four normal and three advanced cards. The three normal tables stand at 40, so the fourth
    // appears; it has 2 heads, below 40, and that keeps the advanced row at three although table
    // 5001 has arrived.
    ASSERT_EQ(tiles().size(), 7U);
    // The new card is scrolled into view, and the scroll gets a second to finish before the card
    // is read.
    find<ui::ScrollView>("view_roomlist/sv_roomList").scrollItemToView(find("room_4"));
    wait(1s);
    EXPECT_EQ(textOf("room_4/view_online"), "2");
    EXPECT_EQ(textOf("room_4/roomTypeView"), "4");
    EXPECT_EQ(find<ui::Image>("room_4/btn_bg/img_level").getFile().file, "lobbyRoom/dice/dice_level_4.png");
    EXPECT_FALSE(shows("row2_room_4"));
}

TEST_F(DealerList, QuickStartTakesTheFirstTableBelowItsLimitOrSaysThereIsNone) {
    // Enough for either level, so head counts alone decide the outcome in both halves of the test.
    MyUserData().setMoney(kAdvancedMinimum);
    openList();
    const auto ids = tableIds();
    onlineListArrives({{110, ids[0], kQuickLimit},
                       {110, ids[1], kQuickLimit},
                       {110, ids[2], kQuickLimit},
                       {111, ids[3], kQuickLimit},
                       {111, ids[4], kQuickLimit},
                       {111, ids[5], kQuickLimit}});
    tap("btn_quickStart");
    step();
    EXPECT_TRUE(notices(STR_MONEY_LESS_THAN_MIN)) << "every table is at its limit before a fourth is open";

    onlineListArrives({{110, ids[0], kQuickLimit},
                       {110, ids[1], 9},
                       {110, ids[2], 0},
                       {111, ids[3], 5},
                       {111, ids[4], 0},
                       {111, ids[5], 0}});
    tap("btn_quickStart");
    // The walk goes column by column: ids[0] is at 40 and passed over, then ids[3] with 5 heads is
    // taken. ids[1] with 9 heads would be the answer if the normal row were walked to its end
    // first.
    EXPECT_EQ(entered().room.tableId, ids[3]) << "the advanced first table follows the normal first in the walk";
    EXPECT_EQ(entered().room.level, DealerTables::kAdvancedLevel);
    EXPECT_EQ(entered().from, States::GameLobby);
}

TEST_F(DealerList, ATapEntersThatTableAndAFullOneIsRefused) {
    MyUserData().setMoney(kAdvancedMinimum);
    openList();
    const DealerTable& second = *drive::bankerGame().getShowAdvanceRoomList()[1];
    // Copied before the tap, so the comparison does not depend on the table object after the list
    // is left.
    const int id = second.room.tableId;
    tap("row2_room_2/btn_bg");
    EXPECT_EQ(entered().room.tableId, id);
    EXPECT_EQ(entered().room.level, DealerTables::kAdvancedLevel);
    EXPECT_EQ(entered().room.minchip, kAdvancedMinimum) << "chips equal to the minimum are enough";

    hall::StateChange::changeState(States::Lobby);
    waitFor(States::Lobby);
    openList();
    const auto ids = tableIds();
    // Sent after the list is open, so these figures replace the sandbox's. The tapped table has
    // exactly 60 heads and the player still has a million chips, which leaves the heads as the
    // reason for the refusal.
    onlineListArrives({{110, ids[0], kMaxLimit},
                       {110, ids[1], 0},
                       {110, ids[2], 0},
                       {111, ids[3], 0},
                       {111, ids[4], 0},
                       {111, ids[5], 0}});
    tap("room_1/btn_bg");
    step();
    EXPECT_TRUE(notices(strings::hilo::STR_DEALER_TABLE_OVERLOAD)) << textOf("AlarmTip");
    wait(1s);
    EXPECT_EQ(hall::StateChange::currentState(), States::GameLobby);
}

// Short of a table's minimum, the card offers the table that suits the chips; short of every one, the shop.
TEST_F(DealerList, ATapBelowTheMinimumOffersATableForTheChipsOrTheShop) {
    // entered tells whether confirming the offer should lead to a table or to the shop.
    struct Case {
        base::Chips chips;
        bool entered;
    };
    // 10,000 chips just reach a normal table, and 9,999 reach none. The case that enters comes
    // first because it returns to the Lobby, from where the next round opens the list again; the
    // other one ends inside the list.
    for (const Case& test : {Case{kNormalMinimum, true}, Case{kNormalMinimum - 1, false}}) {
        MyUserData().setMoney(test.chips);
        openList();
        const int normalFirst = drive::bankerGame().getShowNormalRoomList()[0]->room.tableId;
        // The advanced card asks for 1,000,000 chips, so the tap falls short in both cases.
        tap("row2_room_1/btn_bg");
        until("lobbyConfirmPopuLayout/text_content");
        // The text names the minimum of the tapped table, not that of the table about to be
        // offered.
        EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"),
                  STR_MONEY_LESS_THAN_ANTE(ToolKit::skipMoney(kAdvancedMinimum)));
        wait(1s); // the popup's opening
        tap("lobbyConfirmPopuLayout/btn_confirm");
        if (test.entered) {
            EXPECT_EQ(entered().room.tableId, normalFirst);
            hall::StateChange::changeState(States::Lobby);
            waitFor(States::Lobby);
            continue;
        }
        until([&] { return notices(STR_MONEY_NOT_ENOUGH); }, "the notice");
        // The first question used the same layout, so the wait is for the new text; the view being
        // there would prove nothing.
        until([&] { return shows("lobbyConfirmPopuLayout/text_content", strings::hilo::NO_MONEY_TO_PLAY.text()); },
              "the shop's offer");
        EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_title"), strings::hilo::TIPS.text());
        EXPECT_EQ(hall::StateChange::currentState(), States::GameLobby);
    }
}

} // namespace
} // namespace hilo::dealer
