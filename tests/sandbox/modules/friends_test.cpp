/*
 * Plays out friendships and chip gifts between players and the sandbox's bots, by requests, by
 * pushes and by rows counted in the database. A bot answers an ask or a gift some moments later,
 * so the tests move the simulated clock before they look. Several tests break that delay with a
 * failing database, a restart or midnight, and check that the answer still comes once. Gift counts
 * are compared with a number taken earlier, since a new account may already hold gifts from bots.
 */
#include "sandbox/modules/friends.h"

#include "base/log.h"
#include "sandbox/table/bots.h"
#include "support/sandbox_test.h"

namespace {

using namespace sandbox;

class SandboxFriends : public support::SandboxTest {
protected:
    // Keeps the order of the server's list, so a comparison with an array of bots checks their
    // order too.
    Json friendIds(const Player& player) {
        Json ids = Json::array();
        for (const Json& each :
             call(player, "Friends.getFriendsList", {{"gameid", 1002}})["data"]["friendsList"].items())
            ids.push(each["fid"]);
        return ids;
    }

    // Bots are picked by their place in the module's list. The expectations about who is a friend,
    // who asks and who sent chips all rest on that order.
    Uid bot(std::size_t index) { return server->module<Bots>().all().at(index); }
};

TEST_F(SandboxFriends, ANewAccountKnowsThreeBotsOneAsksAndTwoSentChips) {
    const Player player = logIn("phone-a");
    EXPECT_EQ(friendIds(player), Json::array({bot(0), bot(2), bot(5)}));

    const Json asks = call(player, "Friends.applyAddFriendsList", {{"gameid", 1002}})["data"];
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]["fid"], bot(3));

    const Json gifts = call(player, "Friends.getGiftList", {{"gameid", 1002}})["data"];
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_FALSE(gifts[0].has("gift"));
    // The daily numbers are read from the second entry, which is itself a gift: the list holds two
    // entries for two gifts.
    EXPECT_EQ(gifts[1]["todayGotNum"], 0);
    EXPECT_EQ(gifts[1]["maxGotNum"], Friends::kGiftsPerDay);
    // The lobby's red dot counts what waits.
    EXPECT_EQ(call(player, "Friends.getApplyGiftNum")["data"], (Json{{"applyNum", 1}, {"giftNum", 2}}));

    // The one who haunts a table can be followed there.
    const Json list = call(player, "Friends.getFriendsList", {{"gameid", 1002}})["data"]["friendsList"];
    EXPECT_EQ(list[2]["gameid"], 1008);
    EXPECT_EQ(list[2]["gameName"], "ดัมมี่");
    EXPECT_EQ(list[0]["gameid"], 0);
}

TEST_F(SandboxFriends, AcceptingMakesFriendsOnceAndRefusingForgetsTheAsk) {
    const Player player = logIn("phone-a");
    const Json accepted = call(player, "Friends.isAgreeAdd", {{"fid", bot(3)}, {"isagree", 1}});
    EXPECT_EQ(accepted["code"], 1);
    EXPECT_EQ(accepted["data"]["fid"], bot(3));
    // The first yes used up the ask, so the repeat gets a code that tells friendship apart from an
    // ask that never was.
    EXPECT_EQ(call(player, "Friends.isAgreeAdd", {{"fid", bot(3)}, {"isagree", 1}})["code"], Friends::kAlreadyFriends);
    // Three friends from the start and bot 3 make four; the repeated yes added nobody.
    EXPECT_EQ(friendIds(player).size(), 4u);

    const Player other = logIn("phone-b");
    EXPECT_EQ(call(other, "Friends.isAgreeAdd", {{"fid", bot(3)}, {"isagree", 0}})["code"], 1);
    EXPECT_EQ(call(other, "Friends.applyAddFriendsList")["data"].size(), 0u);
    // The refusal removed the ask, so a later yes has nothing to accept.
    EXPECT_NE(call(other, "Friends.isAgreeAdd", {{"fid", bot(3)}, {"isagree", 1}})["code"], 1);
}

TEST_F(SandboxFriends, ABotAskedAcceptsAMomentLaterAndAnAskIsTakenOnce) {
    const Player player = logIn("phone-a");
    EXPECT_EQ(call(player, "Friends.searchFriends", {{"userid", bot(6)}})["data"]["fid"], bot(6));
    EXPECT_NE(call(player, "Friends.searchFriends", {{"userid", 0}})["code"], 1);

    EXPECT_EQ(call(player, "Friends.addFriends", {{"isroom", 0}, {"fid", bot(6)}})["code"], 1);
    EXPECT_EQ(call(player, "Friends.addFriends", {{"isroom", 0}, {"fid", bot(6)}})["code"], Friends::kAlreadyAsked);
    // Bot 0 is a friend from the start, yet the answer is the same code as for an ask still
    // waiting.
    EXPECT_EQ(call(player, "Friends.addFriends", {{"isroom", 0}, {"fid", bot(0)}})["code"], Friends::kAlreadyAsked);
    advance(2s);
    EXPECT_TRUE(server->module<Friends>().areFriends(player.uid, bot(6)));

    EXPECT_EQ(call(player, "Friends.deleteFriends", {{"fid", bot(6)}})["data"]["fid"], bot(6));
    // The two are named in the other order than above, so the friendship is seen to be gone from
    // the bot's side as well.
    EXPECT_FALSE(server->module<Friends>().areFriends(bot(6), player.uid));
    EXPECT_NE(call(player, "Friends.deleteFriends", {{"fid", bot(6)}})["code"], 1);
}

// What a bot does a moment later is written then: a full disk leaves none of it, ends nothing and tells nothing, and it
// is done once when there is room again.
TEST_F(SandboxFriends, ABotsAnswerThatAFullDiskCannotKeepComesOnceThereIsRoom) {
    const Player player = logIn("phone-a");
    join(player);
    // How many of each kind, in the pushes that came since the last look.
    const auto pushes = [&] {
        std::map<wire::BroadcastType, int> counts;
        for (const wire::BroadcastRsp& push : received<wire::BroadcastRsp>(player))
            ++counts[push.type];
        return counts;
    };
    // Only what the bots write: the player's own requests go through.
    server->db.runScript("CREATE TEMP TABLE full_for (uid INTEGER); CREATE TEMP TRIGGER full BEFORE INSERT ON "
                         "friendships BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END; CREATE TEMP TRIGGER "
                         "full_gift BEFORE INSERT ON chip_gifts WHEN NEW.receiver IN (SELECT uid FROM full_for) BEGIN "
                         "SELECT RAISE(FAIL, 'database or disk is full'); END");
    // The uid goes in through a table because a trigger's body cannot hold bound parameters.
    server->db.run("INSERT INTO full_for VALUES (?)", {player.uid});
    EXPECT_EQ(call(player, "Friends.addFriends", {{"isroom", 0}, {"fid", bot(6)}})["code"], 1);
    // A friend who has not sent him chips today.
    EXPECT_EQ(call(player, "Friends.giveChouma", {{"fid", bot(5)}})["code"], 1);
    const auto gifts = [&] {
        return server->db
            .queryValue("SELECT COUNT(*) FROM chip_gifts WHERE sender = ? AND receiver = ?", {bot(5), player.uid})
            .asInt();
    };
    // Counted before the clock moves, so one more than this is the bot's answer.
    const int given = gifts();
    base::log::Capture log;
    advance(8s);
    EXPECT_FALSE(server->module<Friends>().areFriends(player.uid, bot(6)));
    EXPECT_EQ(server->db.queryValue("SELECT COUNT(*) FROM friend_asks WHERE uid = ? AND fid = ?", {player.uid, bot(6)})
                  .asInt(),
              1)
        << "the ask waits with the answer";
    EXPECT_EQ(gifts(), given);
    std::map<wire::BroadcastType, int> told = pushes();
    // Indexing the map adds a missing type with 0, so a push that never came reads as none.
    EXPECT_EQ(told[wire::BroadcastType::FriendAccepted], 0);
    EXPECT_EQ(told[wire::BroadcastType::FriendSentChips], 0);
    EXPECT_TRUE(log.contains(server->databaseFile())) << testing::PrintToString(log.lines());

    // Nothing is asked again after this: the answers that follow can only come from what the
    // server kept of the first requests.
    server->db.runScript("DROP TRIGGER full; DROP TRIGGER full_gift");
    advance(8s);
    EXPECT_TRUE(server->module<Friends>().areFriends(player.uid, bot(6)));
    EXPECT_EQ(gifts(), given + 1);
    told = pushes();
    EXPECT_EQ(told[wire::BroadcastType::FriendAccepted], 1);
    EXPECT_EQ(told[wire::BroadcastType::FriendSentChips], 1);
}

// A bot's answer that a stopped server still owed comes after the restart, once: the ask is not left hanging, and
// the chips come back.
TEST_F(SandboxFriends, ABotsAnswerOwedAtARestartComesOnceAfterIt) {
    const Player player = logIn("phone-a");
    ASSERT_EQ(call(player, "Friends.addFriends", {{"isroom", 0}, {"fid", bot(6)}})["code"], 1);
    ASSERT_EQ(call(player, "Friends.giveChouma", {{"fid", bot(5)}})["code"], 1);
    const auto gifts = [&] {
        return server->db
            .queryValue("SELECT COUNT(*) FROM chip_gifts WHERE sender = ? AND receiver = ?", {bot(5), player.uid})
            .asInt();
    };
    const int given = gifts();
    // The clock has not been advanced since the two requests, so both answers are still owed when
    // the server stops.
    restart();
    // The player joins again before time moves, to be there for the pushes that the owed answers
    // bring.
    join(player);
    advance(8s);
    EXPECT_TRUE(server->module<Friends>().areFriends(player.uid, bot(6)));
    EXPECT_EQ(gifts(), given + 1);
    std::map<wire::BroadcastType, int> told;
    for (const wire::BroadcastRsp& push : received<wire::BroadcastRsp>(player))
        ++told[push.type];
    EXPECT_EQ(told[wire::BroadcastType::FriendAccepted], 1);
    EXPECT_EQ(told[wire::BroadcastType::FriendSentChips], 1);

    // By now the gift has been answered, and another start must not take it for one still owed.
    restart();
    advance(8s);
    EXPECT_EQ(gifts(), given + 1) << "thanked twice";
}

// A gift sent just before midnight, whose answer the server's stop cut off, is thanked after midnight as it would
// have been without the stop; a gift that the day of its sending already answered is not thanked again.
TEST_F(SandboxFriends, ABotsAnswerOwedAcrossMidnightComesOnceAfterARestart) {
    const auto gifts = [&](Uid from, Uid to) {
        return server->db.queryValue("SELECT COUNT(*) FROM chip_gifts WHERE sender = ? AND receiver = ?", {from, to})
            .asInt();
    };
    // The two players stand for the two cases: this one is thanked before midnight, the later one
    // has an answer still owed when the day changes.
    const Player thanked = logIn("phone-a");
    ASSERT_EQ(call(thanked, "Friends.giveChouma", {{"fid", bot(5)}})["code"], 1);
    advance(8s);
    ASSERT_EQ(gifts(bot(5), thanked.uid), 1) << "thanked the same day";

    base::Date evening = clock.today();
    evening.hour = 23;
    evening.minute = 59;
    evening.second = 55;
    clock.setNow(clock.timeOf(evening));
    const Player late = logIn("phone-b");
    ASSERT_EQ(call(late, "Friends.giveChouma", {{"fid", bot(5)}})["code"], 1);
    // Bot 0 sent its welcome chips when the account was made, so its day holds no answer to this one.
    ASSERT_EQ(call(late, "Friends.giveChouma", {{"fid", bot(0)}})["code"], 1);
    // The welcome chips are already in this count, so it has to stay the same: bot 0's gift that
    // day leaves no second one due.
    const int welcomed = gifts(bot(0), late.uid);
    const auto sentBy = [&](Uid from) {
        return server->db.queryValue("SELECT COUNT(*) FROM chip_gifts WHERE sender = ?", {from}).asInt();
    };
    // Counts the player's own gifts to anyone, so a restart that mixed up sender and receiver
    // would show as a larger number.
    const int lateSent = sentBy(late.uid);
    // From 23:59:55 ten seconds lead to 00:00:05 of the next day, so the restarted server finds a
    // gift dated yesterday.
    clock.advance(10s);
    restart();
    join(late);
    join(thanked);
    advance(8s);
    EXPECT_EQ(gifts(bot(5), late.uid), 1);
    EXPECT_EQ(gifts(bot(0), late.uid), welcomed);
    EXPECT_EQ(gifts(bot(5), thanked.uid), 1);
    EXPECT_EQ(sentBy(late.uid), lateSent) << "the restart sent chips in the player's name";
    const auto told = [&](const Player& player) {
        // Reading packets takes them, so this gives a true count only once for a player.
        return std::ranges::count(received<wire::BroadcastRsp>(player), wire::BroadcastType::FriendSentChips,
                                  &wire::BroadcastRsp::type);
    };
    // Two gifts were sent late but one push is due: bot 5 answers, bot 0 had already given that
    // day.
    EXPECT_EQ(told(late), 1);
    EXPECT_EQ(told(thanked), 0);

    restart();
    advance(8s);
    EXPECT_EQ(gifts(bot(5), late.uid), 1) << "thanked twice";
}

TEST_F(SandboxFriends, ChipsGoToAFriendOnceADayAndAreCollectedUpToTheDailyNumber) {
    const Player player = logIn("phone-a");
    EXPECT_EQ(call(player, "Friends.giveChouma", {{"fid", bot(0)}})["code"], 1);
    EXPECT_NE(call(player, "Friends.giveChouma", {{"fid", bot(0)}})["code"], 1);
    EXPECT_NE(call(player, "Friends.giveChouma", {{"fid", bot(6)}})["code"], 1) << "not a friend";
    // Bot 0 comes first in the list of a new account, so entry 0 is the friend who was just sent
    // chips.
    EXPECT_EQ(call(player, "Friends.getFriendsList")["data"]["friendsList"][0]["canSendMoney"], 0);

    // Bot 0 already sent its gift today, so only bot 5 answers a gift with one.
    EXPECT_EQ(call(player, "Friends.giveChouma", {{"fid", bot(5)}})["code"], 1);
    advance(2s);
    auto& friends = server->module<Friends>();
    // Calls the module directly, past the once-a-day rule that the requests above ran into, so
    // that one bot can pile up four gifts.
    for (int i = 0; i < 4; ++i)
        friends.sendChips(bot(2), player.uid);
    const Json gifts = call(player, "Friends.getGiftList")["data"];
    // Two welcome gifts, one answer from bot 5 and four gifts from bot 2 make seven.
    ASSERT_EQ(gifts.size(), 7u);

    // Keyed by gift and not by sender, or the gifts from bot 2 would fall together into one entry.
    Json all = Json::object();
    for (const Json& gift : gifts.items())
        all.set(gift["giftid"].asText(), gift["fid"]);
    const Chips before = server->wallet.balance(player.uid);
    const Json collected = call(player, "Friends.receiveChouma", {{"gift", all}})["data"];
    EXPECT_EQ(collected["friends"]["fid"].members().size(), std::size_t(Friends::kGiftsPerDay));
    // The answer's money is the new balance, not the sum collected.
    EXPECT_EQ(collected["money"], before + Friends::kGiftsPerDay * Friends::kGiftChips);
    EXPECT_NE(call(player, "Friends.receiveChouma", {{"gift", all}})["code"], 1);
    EXPECT_EQ(call(player, "Friends.getGiftList")["data"][1]["todayGotNum"], Friends::kGiftsPerDay);
}

} // namespace
