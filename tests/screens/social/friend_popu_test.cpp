/*
 * Exercises the friends popup's pages for friends, search, applications and gifts against a
 * sandbox server whose bots are the other players. Server state is mostly arranged before the
 * popup opens; rows are reached by a kind and a number, and results are checked on screen, in the
 * client's data and in the server's wallet. Delays and failures put on single web methods make
 * requests overlap or come back refused, which shows that a row changes at once, is put back on
 * refusal and is matched with its own answer.
 */
#include "screens/social/friend_popu.h"

#include "common/toolkit.h"
#include "hall/data/friends.h"
#include "hall/data/user_data.h"
#include "hall/shell/game_window.h"
#include "hall/shell/window_manager.h"
#include "sandbox/modules/friends.h"
#include "sandbox/server.h"
#include "sandbox/table/bots.h"
#include "screens/popups/notice.h"
#include "strings/friends.h"
#include "strings/player_card.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

#include <fmt/format.h>

#include <algorithm>

namespace screens {
namespace {

using namespace std::chrono_literals;
using sandbox::Uid;

class FriendPopuTest : public support::HallTest {
protected:
    FriendPopuTest() {
        logIn();
        wait(2500ms);
    }

    // Bots are known by their place in the sandbox's list, and the tests lean on what it gives
    // them: bot 5 sits at a table, and bot 3 has applied for friendship. A place beyond the end of
    // the list makes at throw.
    Uid bot(std::size_t index) { return sandboxServer().module<sandbox::Bots>().all().at(index); }
    std::string name(Uid uid) { return sandboxServer().accounts.get(uid).name; }

    void open(hall::FriendPage to = hall::FriendPage::Friends) {
        hall::windowManager().showWindow(hall::WindowTag::FriendPopu, {.to = to});
        wait(1500ms);
    }

    // Taps the header in its unselected state, so the tab must not be the one already open.
    void openTab(const char* header) {
        tap(fmt::format("{}/btn_unselect", header));
        wait(1s);
    }

    bool isOpen() { return shows("lobbyFriendPopu"); }
    std::string notice() { return takeNotice(*this); }
    // Friend and apply rows are numbered by player, gift rows by the gift's own record, as giftIds
    // returns it.
    std::string row(const char* kind, std::int64_t id) { return fmt::format("{}_{}", kind, id); }

    bool enabled(const std::string& path) { return dynamic_cast<ui::Button&>(find(path)).getEnable(); }

    // Take this list before collecting: the query passes over gifts already collected, while their
    // rows stay on the page.
    std::vector<Uid> giftIds() {
        std::vector<Uid> ids;
        for (const auto& each : sandboxServer().db.query("SELECT id FROM chip_gifts WHERE collected IS NULL"))
            ids.push_back(each[0].asInt());
        return ids;
    }
};

// A friend who needs help comes first, then one at a table, then one who can be sent chips. The
// last ground also decides between two friends at tables, as playingFree shows. The record with
// gameid -1 must not count as being at a table, or it would come before free. A friend is not
// listed before himself, which a sort requires of its comparison.
TEST(FriendOrder, HelpThenATableThenChipsToSend) {
    const auto friendAt = [](int bankrupt, int gameid, int canSend) {
        auto entry = std::make_shared<hall::FriendData>();
        entry->setBankrupt(bankrupt).setGameid(gameid).setCanSendMoney(canSend);
        return entry;
    };
    const auto helped = friendAt(1, 0, 0), playing = friendAt(0, 1008, 0), free = friendAt(0, 0, 1),
               sent = friendAt(0, -1, 0), playingFree = friendAt(0, 1008, 1);
    EXPECT_TRUE(FriendPopu::listedBefore(*helped, *playing));
    EXPECT_TRUE(FriendPopu::listedBefore(*playing, *free));
    EXPECT_TRUE(FriendPopu::listedBefore(*free, *sent));
    EXPECT_TRUE(FriendPopu::listedBefore(*playingFree, *playing));
    EXPECT_FALSE(FriendPopu::listedBefore(*sent, *free));
    EXPECT_FALSE(FriendPopu::listedBefore(*playing, *playing));
}

TEST_F(FriendPopuTest, FriendsAreListedWithTheOneAtATableFirstAndCanBeFollowed) {
    // The copy is changed and saved before the popup opens, so that the row is built with the new
    // sex. Bot 2 is left alone and compared with whatever its account says.
    sandbox::Account woman = sandboxServer().accounts.get(bot(0));
    woman.sex = sandbox::Sex::Female;
    sandboxServer().accounts.save(woman);
    open();
    ASSERT_TRUE(isOpen());
    EXPECT_TRUE(shows(row("friend", bot(0)) + "/img_female"));
    EXPECT_FALSE(shows(row("friend", bot(0)) + "/img_male"));
    EXPECT_EQ(shows(row("friend", bot(2)) + "/img_male"),
              sandboxServer().accounts.get(bot(2)).sex == sandbox::Sex::Male);
    EXPECT_FALSE(shows("view_friend/img_noData"));
    expect(row("friend", bot(5)) + "/text_name", name(bot(5)));
    // One button serves two ends: for a friend at a table it follows into the room, for others it
    // sends chips. The label is what tells the two apart.
    expect(row("friend", bot(5)) + "/btn_sendcoin", STR_FRIEND_FOLLOW_GAME.text());
    expect(row("friend", bot(0)) + "/btn_sendcoin", STR_FRIEND_GIFT_SEND.text());
    // A smaller y is nearer the top, so the friend at a table stands above bot 0.
    EXPECT_LT(find(row("friend", bot(5))).getPos().y, find(row("friend", bot(0))).getPos().y);

    tap(row("friend", bot(5)) + "/btn_sendcoin");
    waitFor(hall::States::GameRoom);
    wait(3s);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(sandboxServer().hall.roomOf(hall::MyUserData().getId()).has_value());
}

// The strips under a page's rows end where the rows end, off the frame's corner ornament.
TEST_F(FriendPopuTest, TheFootStripsEndWithTheRows) {
    open();
    // The right edge of a friend's row is the measure for the strips on both pages; the
    // comparisons allow one unit beyond it.
    const float rows = hall::restingRect(find(row("friend", bot(0)))).right();
    EXPECT_LE(hall::restingRect(find("view_friend/btn_invite")).right(), rows + 1);
    // A new account is someone whom the search can find and who is not a friend yet, so the found
    // row has its add button.
    const sandbox::Account other = sandboxServer().accounts.create("phone:other", {.name = "น้องใหม่"});
    openTab("view_btnAddFriend");
    tap("et_search");
    type(std::to_string(other.id));
    tap("btn_search");
    wait(1s);
    ASSERT_TRUE(shows("view_searchResult/text_name"));
    // The found row is the first child of the result view, and its add button stands for the row's
    // right end.
    const float found =
        hall::restingRect(find("view_searchResult").getChildren().front()->find("btn_addfriend")).right();
    EXPECT_LE(found, rows + 1) << "the found player's row";
    EXPECT_LE(hall::restingRect(find("view_facebook")).right(), rows + 1);
    EXPECT_LE(hall::restingRect(find("btn_search")).right(), rows + 1);
}

// Before any search the page says what it is for; the first player found takes the hint's place.
TEST_F(FriendPopuTest, TheSearchPageTellsWhatToDoUntilAPlayerIsFound) {
    open();
    openTab("view_btnAddFriend");
    EXPECT_TRUE(shows("view_searchResult/text_searchHint"));
    const sandbox::Account other = sandboxServer().accounts.create("phone:other", {.name = "น้องใหม่"});
    tap("et_search");
    type(std::to_string(other.id));
    tap("btn_search");
    wait(1s);
    ASSERT_TRUE(shows("view_searchResult/text_name"));
    EXPECT_FALSE(shows("view_searchResult/text_searchHint"));
}

// More friends than the list shows: the cut row at its foot is marked, until the last row drawn is in sight.
TEST_F(FriendPopuTest, ARowCutAtTheListsFootIsMarkedUntilTheEndIsInSight) {
    auto& friends = sandboxServer().module<sandbox::Friends>();
    // Some of these bots may be friends already and are passed over; either way all eight end up
    // as friends, enough to overfill the list.
    for (std::size_t index = 0; index < 8; ++index)
        if (!friends.areFriends(hall::MyUserData().getId(), bot(index)))
            friends.befriend(hall::MyUserData().getId(), bot(index));
    open();
    ASSERT_TRUE(shows("view_friendList/btn_scrollCue"));
    // The bound of ten taps ends the loop even if the mark stays, and the check after it then
    // fails instead of the test running on forever.
    for (int taps = 0; taps < 10 && shows("view_friendList/btn_scrollCue"); ++taps) {
        tap("view_friendList/btn_scrollCue");
        wait(1s);
    }
    EXPECT_FALSE(shows("view_friendList/btn_scrollCue"));
}

TEST_F(FriendPopuTest, ChipsSentGreyTheRowAndARefusedOneIsPutBack) {
    open();
    // The delay makes room for a look at the row between the tap and the answer: one step after
    // the tap the label already says sent. A second later the answer is in and the label has not
    // changed.
    server("delay Friends.giveChouma 500");
    tap(row("friend", bot(0)) + "/btn_sendcoin");
    step();
    expect(row("friend", bot(0)) + "/btn_sendcoin", STR_FRIEND_SENT_GIFT.text());
    wait(1s);
    expect(row("friend", bot(0)) + "/btn_sendcoin", STR_FRIEND_SENT_GIFT.text());

    // Two rows at once, the first refused: each answer finds its own row.
    server("fail Friends.giveChouma");
    tap(row("friend", bot(2)) + "/btn_sendcoin");
    wait(1s);
    // A refusal has to restore both the label and the use of the button, and on this row alone;
    // bot 0, whose chips went through, stays greyed.
    expect(row("friend", bot(2)) + "/btn_sendcoin", STR_FRIEND_GIFT_SEND.text());
    EXPECT_TRUE(enabled(row("friend", bot(2)) + "/btn_sendcoin"));
    expect(row("friend", bot(0)) + "/btn_sendcoin", STR_FRIEND_SENT_GIFT.text());
    EXPECT_FALSE(enabled(row("friend", bot(0)) + "/btn_sendcoin"));
}

TEST_F(FriendPopuTest, AnAcceptedApplicantBecomesAFriendAndARefusalThatFailsComesBack) {
    // Bot 3 has applied already. Bot 4's request is written before the popup opens, so that the
    // list holds both.
    sandboxServer().db.run("INSERT INTO friend_asks VALUES (?, ?)", {bot(4), hall::MyUserData().getId()});
    open();
    openTab("view_btnApply");
    ASSERT_TRUE(shows(row("apply", bot(3))));
    tap(row("apply", bot(4)) + "/btn_refuse");
    wait(1s);
    EXPECT_FALSE(shows(row("apply", bot(4))));
    // The failure is spent on one call: bot 3's refusal comes back and its row with it, and the
    // accept that follows goes through.
    server("fail Friends.isAgreeAdd");
    tap(row("apply", bot(3)) + "/btn_refuse");
    wait(1s);
    ASSERT_TRUE(shows(row("apply", bot(3))));

    tap(row("apply", bot(3)) + "/btn_accept");
    wait(1s);
    EXPECT_FALSE(shows(row("apply", bot(3))));
    EXPECT_TRUE(shows("view_apply/img_noData"));
    openTab("view_btnFriend");
    // The new friend's row is in the list, perhaps below the rows in sight.
    auto& friends = dynamic_cast<ui::ScrollView&>(*find("view_friendList").getChildren().front());
    const auto rows = friends.getChildren();
    // Searched by name among the scroll view's children, because a row out of sight cannot be
    // relied on to pass shows. The result is compared with the end before it is used.
    const auto added = std::ranges::find(rows, row("friend", bot(3)), &core::DrawingBase::getName);
    ASSERT_NE(added, rows.end());
    EXPECT_TRUE((*added)->getVisible());
}

TEST_F(FriendPopuTest, TwoQuickAcceptsAreBothSeenThrough) {
    const Uid me = hall::MyUserData().getId();
    sandboxServer().db.run("INSERT INTO friend_asks VALUES (?, ?)", {bot(4), me});
    open(hall::FriendPage::Apply);
    // With the answers 600 ms away, the second accept can be tapped while the first is pending;
    // both rows must still go.
    server("delay Friends.isAgreeAdd 600");
    tap(row("apply", bot(3)) + "/btn_accept");
    tap(row("apply", bot(4)) + "/btn_accept");
    wait(2s);
    EXPECT_FALSE(shows(row("apply", bot(3))));
    EXPECT_FALSE(shows(row("apply", bot(4))));
}

TEST_F(FriendPopuTest, GiftsAreCollectedUpToTheDailyNumberAndKeptWhenTheScreenChanges) {
    open(hall::FriendPage::Gifts);
    const std::vector<Uid> gifts = giftIds();
    ASSERT_EQ(gifts.size(), 2u);
    expect("text_lefttip", fmt::format("{} 0/{}", STR_FRIEND_GETTABLE.text(), sandbox::Friends::kGiftsPerDay));
    EXPECT_TRUE(enabled("btn_getall"));

    const base::Chips before = hall::MyUserData().getMoney();
    // Both collects are under way together, and the counter must end at 2 without losing either.
    server("delay Friends.receiveChouma 600");
    tap(row("gift", gifts[0]) + "/btn_getgift");
    tap(row("gift", gifts[1]) + "/btn_getgift");
    wait(2s);
    expect("text_lefttip", fmt::format("{} 2/{}", STR_FRIEND_GETTABLE.text(), sandbox::Friends::kGiftsPerDay));
    // The server's wallet is compared with the total that the client had before, so both sides
    // must have agreed at the start; two gifts add twice kGiftChips.
    EXPECT_EQ(sandboxServer().wallet.balance(hall::MyUserData().getId()), before + 2 * sandbox::Friends::kGiftChips);
    EXPECT_FALSE(enabled("btn_getall"));
    // Chips sent back to the first giver, and then the room of a friend at a table takes the screen.
    expect(row("gift", gifts[0]) + "/btn_getgift", STR_FRIEND_GIFT_SEND.text());
    // The path is the one tapped for collecting, but the button has since turned into one that
    // sends chips back.
    tap(row("gift", gifts[0]) + "/btn_getgift");
    wait(500ms);
    openTab("view_btnFriend");
    tap(row("friend", bot(5)) + "/btn_sendcoin");
    waitFor(hall::States::GameRoom);
    wait(2s);
    ASSERT_FALSE(isOpen());

    // The popup was closed by the change of screen, so its rows now come from data that outlived
    // it. The first gift shows as accepted and its button is spent; the second was collected but
    // not returned, so its button still offers to send.
    hall::windowManager().showWindow(hall::WindowTag::FriendPopu, {.to = hall::FriendPage::Gifts});
    wait(1500ms);
    ASSERT_TRUE(shows(row("gift", gifts[0])));
    expect(row("gift", gifts[0]) + "/btn_getgift", STR_FRIEND_GIFT_ACCEPT.text());
    EXPECT_FALSE(enabled(row("gift", gifts[0]) + "/btn_getgift"));
    expect(row("gift", gifts[1]) + "/btn_getgift", STR_FRIEND_GIFT_SEND.text());
}

TEST_F(FriendPopuTest, ALateAnswerToAnEarlierCollectLeavesTheNewerChipTotal) {
    open(hall::FriendPage::Gifts);
    const std::vector<Uid> gifts = giftIds();
    ASSERT_EQ(gifts.size(), 2u);
    server("delay Friends.receiveChouma 900");
    tap(row("gift", gifts[0]) + "/btn_getgift");
    tap(row("gift", gifts[1]) + "/btn_getgift");
    wait(2s);
    // Here the client's own chip total is what counts. It has to match the server's balance after
    // both answers; a total taken after one gift alone would fall short by kGiftChips.
    EXPECT_EQ(hall::MyUserData().getMoney(), sandboxServer().wallet.balance(hall::MyUserData().getId()));
    expect("text_lefttip", fmt::format("{} 2/{}", STR_FRIEND_GETTABLE.text(), sandbox::Friends::kGiftsPerDay));
}

TEST_F(FriendPopuTest, AFoundPlayerIsAskedOnceAndTheLimitCountsOnlyListedFriends) {
    const sandbox::Account other = sandboxServer().accounts.create("phone:other", {.name = "น้องใหม่"});
    open(hall::FriendPage::Search);
    tap("et_search");
    type(std::to_string(other.id));
    tap("btn_search");
    wait(1s);
    expect("view_searchResult/text_name", other.name);
    tap("btn_addfriend");
    wait(1s);
    EXPECT_EQ(notice(), STR_FRIEND_SEND_APPLY_SUC.text());
    // The button stays in use after the first request, so it is the answer to the second one that
    // says the player was already asked.
    tap("btn_addfriend");
    wait(1s);
    EXPECT_EQ(notice(), STR_FRIEND_SEND_APPLY_ALREADY.text());

    tap("et_search");
    // A search that finds nobody leaves the earlier player on the page, and the rest of the test
    // depends on that player's add button.
    type("987654321");
    tap("btn_search");
    wait(1s);
    EXPECT_EQ(notice(), STR_FRIEND_SEARCH_FAILD.text());
    expect("view_searchResult/text_name", other.name);

    // Two hundred friends, one of whom is deleted in this opening: there is room for one more.
    sandboxServer().web.replace("Friends.getFriendsList", [](const sandbox::WebCall&) {
        base::Json list = base::Json::array();
        for (int i = 0; i < FriendPopu::kMostFriends; ++i)
            list.push(base::Json{{"fid", 500'000 + i}, {"name", fmt::format("เพื่อน {}", i)}});
        return sandbox::WebReply(base::Json{{"friendsList", list}});
    });
    // This handler merely echoes the number, and the list handler above would still return the
    // full list. Room for one more can therefore come only from the popup's own count of its
    // friends.
    sandboxServer().web.replace("Friends.deleteFriends", [](const sandbox::WebCall& call) {
        return sandbox::WebReply(base::Json{{"fid", call.param["fid"]}});
    });
    // Passing through the friends page lets the popup take in the replaced list before the add
    // button is tried.
    openTab("view_btnFriend");
    openTab("view_btnAddFriend");
    tap("btn_addfriend");
    // A single step is enough, because the limit is noticed without waiting for an answer from the
    // server.
    step();
    EXPECT_EQ(notice(), STR_MY_FRIEND_COUNT_LIMIT.text());
    openTab("view_btnFriend");
    tap(row("friend", 500'000) + "/btn_head");
    wait(1s);
    tap("btn_dosomething");
    wait(1500ms);
    EXPECT_FALSE(shows(row("friend", 500'000)));
    openTab("view_btnAddFriend");
    tap("btn_addfriend");
    wait(1s);
    // Being told that the player was already asked shows that the request got past the limit this
    // time.
    EXPECT_EQ(notice(), STR_FRIEND_SEND_APPLY_ALREADY.text());
}

TEST_F(FriendPopuTest, TheCardActsOnTheListItIsOpenedFromAndTakesOnlyItsOwnProfile) {
    open(hall::FriendPage::Apply);
    // The card's button follows the page it is opened from: accept for an application here, delete
    // for a friend further down.
    tap(row("apply", bot(3)) + "/btn_head");
    wait(1s);
    expect("playerInfoLayout/text_button", STR_FRIEND_APPLY_ACCEPT.text());
    expect("playerInfoLayout/text_coin", std::to_string(sandboxServer().wallet.balance(bot(3))));
    tap("btn_dosomething");
    wait(1500ms);
    EXPECT_FALSE(shows("playerInfoLayout"));
    openTab("view_btnFriend");
    // Drags the list up by 200, as the new friend's row may lie below those in sight.
    drag({800, 500}, {800, 300}, 600ms);
    wait(1s);
    tap(row("friend", bot(3)) + "/btn_head");
    wait(1s);
    expect("playerInfoLayout/text_button", STR_FRIEND_DELETE.text());
    back();
    wait(1s);

    // A late profile of one friend, arriving while a card from the cache shows another, stays with its own record.
    tap(row("friend", bot(2)) + "/btn_head");
    wait(1s);
    back();
    wait(1s);
    // The payment changes bot 0's balance after the list was loaded, so its late profile carries a
    // new total.
    sandboxServer().wallet.pay(bot(0), 777, "a win elsewhere");
    // Bot 0's answer is due about 1500 ms after its card is opened. That card is closed after a
    // second and bot 2's opened some 300 ms later, so the answer arrives while the other card is
    // up. Bot 2's card was opened once before, which is why it can now come from the cache.
    server("delay Friends.friendInfo 1500");
    tap(row("friend", bot(0)) + "/btn_head");
    wait(1s);
    back();
    wait(300ms);
    tap(row("friend", bot(2)) + "/btn_head");
    wait(3s);
    expect("playerInfoLayout/text_coin", std::to_string(sandboxServer().wallet.balance(bot(2))));
    back();
    wait(1s);
    // The row is checked as well as the card: bot 0's profile must not have been written into bot
    // 2's record.
    expect(row("friend", bot(2)) + "/text_chip", ToolKit::formatMoney(sandboxServer().wallet.balance(bot(2))));
}

} // namespace
} // namespace screens
