/*
 * Drives the hall's socket against the sandbox server and checks when it logs in, probes, gives up
 * and connects again. The fixture listens on the server side before it logs in, so frames and
 * commands hold what the client sent from that login on. The tests break the connection through
 * server commands or by swapping the address list, then let time pass and compare traffic, socket
 * state and dialogs. Many waits stop just short of a deadline or just past it, so their lengths
 * carry the timing rules.
 */
#include "core/events.h"
#include "hall/net/messages.h"
#include "hall/net/net_test.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "hall/shell/window_tags.h"

namespace hall {
namespace {

using engine::Platform;
using testing::ElementsAre;
using namespace std::string_literals;
namespace Command = wire::Command;

constexpr core::Vec2 kEmptyCorner{2, 400};

class SocketTest : public support::NetTest {
protected:
    explicit SocketTest(Platform platform = Platform::Android) : NetTest(platform) {
        sandboxServer().hall.heard.add([this](sandbox::Uid, const wire::Frame& frame) {
            frames.push_back(frame);
            commands.push_back(int(frame.command));
        });
        logIn();
    }

    std::vector<wire::Frame> frames;
    std::vector<int> commands;
};

class ConnectionJourney : public testing::WithParamInterface<Platform>, public SocketTest {
protected:
    ConnectionJourney() : SocketTest(GetParam()) {}

    // Bound after the base constructor has logged in, so that login is not counted: one entry in
    // logins means one login after the connection was lost or closed.
    const std::vector<core::Event::ConnectTimeout>& timeouts = record<core::Event::ConnectTimeout>();
    const std::vector<message::loginserver>& logins = record<message::loginserver>();
};

INSTANTIATE_TEST_SUITE_P(On, ConnectionJourney, testing::Values(Platform::Android, Platform::Ios, Platform::Desktop),
                         [](const auto& each) { return std::string(engine::nameOf(each.param)); });

TEST_P(ConnectionJourney, LogsInFirstAndThenBeatsEveryTwentySeconds) {
    const auto login = wire::decode<wire::LoginServerReq>(frames.at(0).body);
    EXPECT_EQ(login.game, GetParam() == Platform::Android ? 108 : GetParam() == Platform::Ios ? 508 : 103);
    EXPECT_EQ(login.versionCode, 121);

    wait(19'800ms);
    EXPECT_THAT(commands, ElementsAre(Command::LOGIN_SERVER_REQ));
    // 60.2 seconds have now passed since the login, which leaves room for beats at 20, 40 and 60.
    wait(40'400ms);
    EXPECT_THAT(commands, ElementsAre(Command::LOGIN_SERVER_REQ, 0x2008, 0x2008, 0x2008));
    EXPECT_EQ(frames.back().body, "");
    EXPECT_TRUE(timeouts.empty());
}

TEST_P(ConnectionJourney, ASilentServerEndsInATimeOutAndANewLogin) {
    // The beat at 20 seconds gets no answer. Nothing has happened by 29.8, and by 30.2 the
    // time-out is there, so a probe has about ten seconds to be answered.
    server("silent hall");
    wait(29'800ms);
    EXPECT_TRUE(timeouts.empty());
    server("mend");
    wait(400ms);
    EXPECT_EQ(timeouts.size(), 1u);
    EXPECT_EQ(logins.size(), 1u);

    // The beat starts over from the new login at about 30 seconds: the next two fall near 50 and
    // 70.
    wait(45s);
    EXPECT_EQ(timeouts.size(), 1u);
    EXPECT_THAT(commands, ElementsAre(0x116, 0x2008, 0x116, 0x2008, 0x2008));
}

TEST_P(ConnectionJourney, ADroppedConnectionComesBackByItself) {
    server("drop");
    wait(1s);
    EXPECT_EQ(logins.size(), 1u);
    EXPECT_TRUE(GameSocketMgr().isSocketOpen());

    // Closed on purpose, it stays closed until it is asked for again.
    GameSocketMgr().closeSocketSync();
    wait(30s);
    EXPECT_TRUE(GameSocketMgr().isSocketClosed());
    EXPECT_EQ(logins.size(), 1u);
    GameSocketMgr().tryReconnect();
    wait(100ms);
    EXPECT_EQ(logins.size(), 2u);
}

// Without an address an attempt neither connects nor fails, so only the timer can end the series.
TEST_P(ConnectionJourney, OnlyOffAndroidATimerTriesFiveMoreTimes) {
    GameSocketMgr().closeSocketSync();
    const auto addresses = MyUserData().getAddrList();
    MyUserData().setAddrList({});
    GameSocketMgr().tryReconnect();
    // The address returns 0.2 seconds before the 15 second mark and the socket is open 0.2 seconds
    // after it, so an attempt falls in between; five tries three seconds apart would end there.
    wait(14'800ms);
    MyUserData().setAddrList(addresses);
    wait(400ms);
    EXPECT_EQ(GameSocketMgr().isSocketOpen(), GetParam() != Platform::Android);

    GameSocketMgr().closeSocketSync();
    MyUserData().setAddrList({});
    GameSocketMgr().tryReconnect();
    // This time the address returns just after that last attempt, and ten more seconds bring no
    // other on any platform.
    wait(15'200ms);
    MyUserData().setAddrList(addresses);
    wait(10s);
    EXPECT_TRUE(GameSocketMgr().isSocketClosed());
}

// A server that refuses the connection, as one that is down does: the first usable address is tried again and again,
// never a later one, and the player is told while it lasts.
TEST_P(ConnectionJourney, ARefusedConnectionIsTriedAgainUntilTheServerAnswers) {
    const HallAddress good = MyUserData().getAddrList().at(0);
    GameSocketMgr().closeSocketSync();
    MyUserData().setAddrList({{"127.0.0.1", "1"}, good});
    GameSocketMgr().tryReconnect();
    wait(1s);
    EXPECT_TRUE(shows("AlarmNotice", "กำลังเชื่อมต่อใหม่"));
    wait(60s);
    EXPECT_TRUE(logins.empty());
    EXPECT_TRUE(shows("lobbyConfirmPopuLayout/btn_confirm", "ลองใหม่"));
    EXPECT_TRUE(shows("lobbyConfirmPopuLayout/btn_cancel", "ออก"));

    // The pause between attempts has grown, but only to a few seconds.
    MyUserData().setAddrList({{"", good.port}, {"127.0.0.1", "port"}, good});
    // An empty host and a port that is not a number are passed over, which makes the third entry
    // the first usable one. The login within 4.1 seconds also bounds the pause.
    wait(4'100ms);
    EXPECT_EQ(logins.size(), 1u);
    wait(1s);
    EXPECT_FALSE(shows("AlarmNotice"));
    EXPECT_FALSE(shows("lobbyConfirmPopuLayout"));
}

// While the hall needs its socket a touch tries at once, whatever the pause has grown to; closed on purpose, as at a
// logout or a pause, it stays closed however the screen is touched.
TEST_F(SocketTest, ATouchTriesAtOnceOnlyWhileTheSocketIsNeeded) {
    const auto& logins = record<message::loginserver>();
    const HallAddress good = MyUserData().getAddrList().at(0);
    MyUserData().setAddrList({{"127.0.0.1", "1"}});
    server("drop");
    // Before the question, whose shade a touch would answer.
    wait(15s);
    ASSERT_TRUE(logins.empty());
    ASSERT_FALSE(GameSocketMgr().isSocketOpen());
    EXPECT_FALSE(GameSocketMgr().isSocketOpening());
    MyUserData().setAddrList({good});
    wait(200ms);
    tapAt(kEmptyCorner);
    wait(200ms);
    EXPECT_EQ(logins.size(), 1u) << "a touch tries at once";

    GameSocketMgr().closeSocketSync();
    for (int touch = 0; touch < 5; ++touch) {
        tapAt(kEmptyCorner);
        wait(1s);
    }
    EXPECT_TRUE(GameSocketMgr().isSocketClosed());
    EXPECT_EQ(logins.size(), 1u);
}

// The question has a tag of its own: a confirm dialog that was open before it stays, and stays after it has gone.
TEST_F(SocketTest, TheQuestionLeavesAnotherConfirmDialogAlone) {
    windowManager().showWindow(WindowTag::LobbyExitPopu, {.content = "ออกจากเกมไหมคะ", .confirm = "ออก"});
    wait(1s);
    const HallAddress good = MyUserData().getAddrList().at(0);
    MyUserData().setAddrList({{"127.0.0.1", "1"}});
    server("drop");
    wait(30s);
    // Both dialogs answer to the layout name lobbyConfirmPopuLayout, so the tag tells whether the
    // question is open and the text tells that the older dialog is still there.
    ASSERT_TRUE(windowManager().containsWindowByTag(WindowTag::ReconnectQuestion));
    EXPECT_TRUE(shows("lobbyConfirmPopuLayout/text_content", "ออกจากเกมไหมคะ"));
    MyUserData().setAddrList({good});
    wait(5s);
    EXPECT_FALSE(windowManager().containsWindowByTag(WindowTag::ReconnectQuestion));
    EXPECT_TRUE(windowManager().containsWindowByTag(WindowTag::LobbyExitPopu));
    EXPECT_TRUE(shows("lobbyConfirmPopuLayout/text_content", "ออกจากเกมไหมคะ"));
}

TEST_F(SocketTest, TheQuestionTriesAgainAtOnceOrLeavesTheApp) {
    const auto& logins = record<message::loginserver>();
    const auto& exits = record<message::LobbyExitGame>();
    const HallAddress good = MyUserData().getAddrList().at(0);
    GameSocketMgr().closeSocketSync();
    MyUserData().setAddrList({{"127.0.0.1", "1"}});
    GameSocketMgr().tryReconnect();
    // A minute of refusals has stretched the pause to seconds, so a login 200 ms after the tap
    // points to the tap and not to the timer.
    wait(60s);
    MyUserData().setAddrList({good});
    wait(1s);
    tap("lobbyConfirmPopuLayout/btn_confirm");
    wait(200ms);
    EXPECT_EQ(logins.size(), 1u) << "tried again at once, not after the pause";

    GameSocketMgr().closeSocketSync();
    MyUserData().setAddrList({{"127.0.0.1", "1"}});
    GameSocketMgr().tryReconnect();
    wait(19s);
    EXPECT_TRUE(exits.empty());
    tap("lobbyConfirmPopuLayout/btn_cancel");
    wait(1s);
    EXPECT_EQ(exits.size(), 1u);
}

TEST_F(SocketTest, AnyPacketInTimeCountsAsTheAnswerToAProbe) {
    const auto& timeouts = record<core::Event::ConnectTimeout>();
    server("refuse 0x2008");
    // Coming back from a pause sends a probe early: the test lasts 14.8 seconds, short of the
    // first beat at 20, and still sees one 0x2008.
    pause();
    resume();
    wait(9'800ms);
    // An unrelated number, sent 0.2 seconds before the ten second limit for an answer. The wait
    // then runs past that limit without a time-out.
    sandboxServer().hall.send(MyUserData().getId(), wire::EmptyPacket<0x7777>{});
    wait(5s);
    EXPECT_THAT(commands, ElementsAre(0x116, 0x2008));
    EXPECT_TRUE(timeouts.empty());
}

TEST_F(SocketTest, WhatIsSentWhileNotOpenIsLost) {
    GameSocketMgr().sendMsg(0x7001);
    // Lets 0x7001 leave while the socket is open; 0x7002 is sent during opening and is dropped,
    // not queued, so the second 0x116 ends the list.
    step();
    GameSocketMgr().closeSocketSync();
    GameSocketMgr().tryReconnect();
    ASSERT_TRUE(GameSocketMgr().isSocketOpening());
    GameSocketMgr().sendMsg(0x7002);
    wait(100ms);
    EXPECT_THAT(commands, ElementsAre(0x116, 0x7001, 0x116));
    EXPECT_EQ(frames.at(1).body, "");
}

// The parameter serves to make distinct types of one layout and one command number, so a listener
// can tell which processer decoded a packet.
template <int Game>
struct Shared {
    static constexpr int kCommand = 0x4007;
    wire::Int seat = -1;
    // The test sends four bytes, enough for seat alone, so this field keeps its default when the
    // body runs out.
    wire::Int missing = -1;

    void fields(auto& io) { io(seat, missing); }
};

TEST_F(SocketTest, ANumberMeansWhatTheNewestLivingProtocolSays) {
    core::Object& owner = core::runtime().owner();
    auto& older = owner.own<SocketProcesser>(wire::PacketList<Shared<1>>{});
    auto& newer = owner.own<SocketProcesser>(wire::PacketList<Shared<2>>{});
    // Adding older a second time does not make it the newest: the first packet still goes to
    // newer.
    for (SocketProcesser* processer : {&older, &newer, &older})
        GameSocketMgr().addCommonSocketProcesser(*processer);

    const auto& first = record<Shared<1>>();
    const auto& second = record<Shared<2>>();
    const auto& retirements = record<message::serverRetire>();
    // Both leave while their own packet is being handled. Seat 1 goes to newer, which is
    // destroyed; seat 2 to older, which is removed; seat 3 finds neither.
    core::listen<Shared<2>>(owner, [&newer] { newer.destroy(); });
    core::listen<Shared<1>>(owner, [&older] { GameSocketMgr().removeCommonSocketProcesser(older); });

    server("retire");
    // The s suffix keeps the zero bytes, at which a plain C string would end; the body is seat as
    // four bytes, highest first.
    for (const char seat : {'\1', '\2', '\3'})
        sandboxServer().hall.send(MyUserData().getId(), 0x4007, "\0\0\0"s + seat);
    step();

    EXPECT_EQ(retirements.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].seat, 1);
    EXPECT_EQ(second[0].missing, -1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].seat, 2);
}

TEST_F(SocketTest, TheLoginAnswerNamesTheTableThatWaits) {
    const auto& logins = record<message::loginserver>();
    const sandbox::PacketRouter table;
    // The client learns of the seat from a login answer, so the socket is closed and logged in
    // anew.
    const auto place = sandboxServer().hall.seat(MyUserData().getId(), {4242, 2, 77, 100}, table);
    GameSocketMgr().closeSocketSync();
    GameSocketMgr().tryReconnect();
    step();
    EXPECT_EQ(logins.at(0).roomInfo.value().tid, 77);
}

} // namespace
} // namespace hall
