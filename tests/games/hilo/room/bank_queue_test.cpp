/*
 * Checks how the bank's queue is built from the server's list of dealers, how a user joins it, and
 * which notice answers a request for the bank. In each queue test the reply's first row comes out
 * as the banker, and the rows are sorted by chips whatever order they came in. Joining changes the
 * same queue in place, so sorting and numbering must hold after it as well. The notice test stands
 * apart and uses the string tables instead.
 */
#include "games/hilo/room/bank_queue.h"

#include "common/string_tables.h"
#include "games/hilo/protocol/broadcasts.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

namespace hilo {
namespace {

using testing::ElementsAre;

std::vector<int> idsOf(const std::vector<QueueEntry>& queue) {
    std::vector<int> ids;
    for (const QueueEntry& entry : queue)
        ids.push_back(entry.id);
    return ids;
}

TEST(HiloBankQueue, EveryEntryIsDrawnRichestFirstAndNumberedByThatOrder) {
    // The house holds the bank; fourteen players wait, more than a screenful.
    GetDealersRsp reply;
    reply.users.push_back({.id = 1, .ante = 10'000'000, .info = ""});
    // The remainder makes ties: 104 and 109 both hold 24,000,000, while 103, 108 and 113 hold
    // 23,000,000. All of them are richer than the house's 10,000,000.
    for (int uid = 100; uid < 114; ++uid)
        reply.users.push_back({.id = uid, .ante = 20'000'000 + (uid % 5) * 1'000'000, .info = "{}"});
    // Index 3 is uid 102, since the house takes index 0 and the uids start at 100.
    reply.users[3].info = R"({"nick":"สมชาย","sex":1,"micon":"http://heads/7.png"})";

    const auto queue = bankQueue(reply, "เจ้ามือ");
    // An assertion that stops the test, because the checks below index into the queue and take its
    // first three ids.
    ASSERT_EQ(queue.size(), 15U);
    for (std::size_t index = 0; index < queue.size(); ++index) {
        EXPECT_EQ(queue[index].place, static_cast<int>(index) + 1);
        // Place and number agree here only because the banker is the poorest and stands last; a
        // banker further up takes a place but no number.
        EXPECT_EQ(queue[index].number, queue[index].banker ? 0 : static_cast<int>(index) + 1);
        if (index > 0) {
            EXPECT_GE(queue[index - 1].chips, queue[index].chips);
        }
    }
    // Equal chips keep the server's order.
    const auto ids = idsOf(queue);
    EXPECT_THAT(std::vector<int>(ids.begin(), ids.begin() + 3), ElementsAre(104, 109, 103));
    EXPECT_EQ(queue.back().id, 1);
    EXPECT_TRUE(queue.back().banker);
    EXPECT_EQ(queue.back().profile.nick, "เจ้ามือ");
    EXPECT_EQ(std::count_if(queue.begin(), queue.end(), [](const QueueEntry& entry) { return entry.banker; }), 1);

    const auto named =
        std::find_if(queue.begin(), queue.end(), [](const QueueEntry& entry) { return entry.id == 102; });
    EXPECT_EQ(named->profile.nick, "สมชาย");
    EXPECT_EQ(named->profile.sex, hall::Sex::Female);
    EXPECT_EQ(named->profile.micon, "http://heads/7.png");
}

// Behind a banker richer than all of them, as the house is, those waiting still read 1, 2, 3.
TEST(HiloBankQueue, ThoseWaitingBehindARicherBankerReadFromOne) {
    GetDealersRsp reply;
    reply.users.push_back({.id = 1, .ante = 5'000'000'000, .info = ""});
    reply.users.push_back({.id = 100, .ante = 900'000'000, .info = "{}"});
    reply.users.push_back({.id = 101, .ante = 20'000'000, .info = "{}"});
    auto queue = bankQueue(reply, "เจ้ามือ");
    // Joining renumbers those behind: 60,000,000 falls between the two waiting, so 101 moves from
    // number 2 to 3.
    joinBankQueue(queue, {.id = 102, .chips = 60'000'000});
    std::vector<std::pair<int, int>> numbers;
    for (const QueueEntry& entry : queue)
        numbers.emplace_back(entry.id, entry.number);
    EXPECT_THAT(numbers, ElementsAre(std::pair{1, 0}, std::pair{100, 1}, std::pair{102, 2}, std::pair{101, 3}));
}

TEST(HiloBankQueue, UnreadableEntriesAndAJoiningUserTakeTheirPlace) {
    GetDealersRsp reply;
    reply.users.push_back({.id = 55, .ante = 30'000'000, .info = "not json"});
    reply.users.push_back({.id = -1, .ante = -1, .info = ""});
    auto queue = bankQueue(reply, "เจ้ามือ");
    ASSERT_EQ(queue.size(), 2U);
    EXPECT_TRUE(queue[0].banker);
    EXPECT_TRUE(queue[0].profile.nick.empty());
    // The row of -1 values is kept, with its id and chips brought up to 0, and sorts last.
    EXPECT_EQ(queue[1].id, 0);
    EXPECT_EQ(queue[1].chips, 0);

    // The joining entry claims to be the banker, but the claim is dropped and 55 keeps the bank,
    // even though 45,000,000 puts 7 ahead of its 30,000,000.
    joinBankQueue(queue, {.id = 7, .chips = 45'000'000, .banker = true});
    EXPECT_THAT(idsOf(queue), ElementsAre(7, 55, 0));
    EXPECT_FALSE(queue[0].banker);
    EXPECT_EQ(queue[2].place, 3);
}

using HiloBankNotices = support::RuntimeTest;

TEST_F(HiloBankNotices, EachRefusalHasItsNoticeAndTheFeeFillsTheTooPoorOne) {
    common::loadStringTables();
    EXPECT_EQ(beDealerNotice(BeDealerCode::TooPoor, 50'000'000), "ขอโทษค่ะ ชิปของคุณต่ำกว่า 50m ไม่สามารถเป็นเจ้ามือได้ค่ะ");
    const struct {
        BeDealerCode code;
        std::optional<std::string> notice;
    } cases[] = {
        {BeDealerCode::AlreadyQueued, "คุณอยู่ในรายชื่อการชิงเป็นเจ้ามือแล้ว จบรอบนี้ระบบจะเลือกเจ้ามือใหม่ตามจำนวนชิปค่ะ"},
        {BeDealerCode::BelowBanker, "ขอโทษค่ะ ชิปของคุณไม่ถึง 1.5 เท่าของเจ้ามือ ไม่สามารถชิงเป็นเจ้ามือได้ค่ะ"},
        {BeDealerCode::QueueFull, "ขอโทษค่ะ รายชื่อการชิงเป็นเจ้ามือเต็มแล้ว กรุณารอรอบต่อไปค่ะ"},
        {BeDealerCode::TwoMustCome, "ขอโทษค่ะ คุณเป็นเจ้าบ่อยเกินไป กรุณารอสองคนเป็นเจ้าก่อนถึงจะเป็นเจ้าต่อได้ค่ะ "},
        {BeDealerCode::OneMustCome, "ขอโทษค่ะ คุณเป็นเจ้าบ่อยเกินไป กรุณารอหนึ่งคนเป็นเจ้าก่อนถึงจะเป็นเจ้าต่อได้ค่ะ "},
        {BeDealerCode::Queued, std::nullopt},
        {BeDealerCode::Unexplained, std::nullopt},
        {BeDealerCode::Missing, std::nullopt},
        {static_cast<BeDealerCode>(999), std::nullopt},
    };
    // The fee is passed with every code, yet none of these texts shows it; a code without a notice
    // gives nullopt, not an empty string.
    for (const auto& each : cases)
        EXPECT_EQ(beDealerNotice(each.code, 50'000'000), each.notice) << static_cast<int>(each.code);
}

} // namespace
} // namespace hilo
