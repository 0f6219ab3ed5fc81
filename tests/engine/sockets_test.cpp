/*
 * Runs Sockets against a loopback peer in the same thread and checks which events reach the entry
 * handler, and in what order. Nothing arrives by itself: sockets.poll moves the data and calls the
 * handler, and the peer is given a callback that polls as well, so that neither side waits for the
 * other forever. The handler records events and commands, then passes packets to onPacket, which a
 * test replaces to close, reopen or throw from inside an event.
 */
#include "engine/sockets.h"

#include "base/clock.h"
#include "base/log.h"
#include "support/loopback.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using enum SocketEvent;
using namespace std::string_literals;

class SocketsTest : public testing::Test {
protected:
    SocketsTest() {
        sockets.setProtocol("hall", "QE", 1);
        sockets.setEntry([this](const std::string&, SocketEvent event, InPacket* packet) {
            events.push_back(event);
            if (packet) {
                // The command is recorded before onPacket runs, so it is kept even when onPacket
                // throws.
                commands.push_back(packet->frame.command);
                onPacket(*packet);
            }
        });
    }

    bool waitFor(SocketEvent last) {
        // Only the newest event is compared, after a poll that may have delivered several, so wait
        // for the one that is expected last.
        return support::pollUntil([this] { sockets.poll(); }, [&] { return !events.empty() && events.back() == last; });
    }

    void connect(const std::string& host = "127.0.0.1") {
        ASSERT_TRUE(sockets.open("hall", host, peer.port()));
        peer.accept();
        ASSERT_TRUE(waitFor(Connected));
        // Tests then list only what follows the connection. The commands are not cleared.
        events.clear();
    }

    base::log::Capture log;
    base::Clock clock = base::Clock::simulated();
    // Members are built in this order: sockets needs the clock, and the peer's callback polls
    // sockets.
    Sockets sockets{clock};
    support::LoopbackPeer peer{[this] { sockets.poll(); }};
    std::vector<SocketEvent> events;
    std::vector<std::uint32_t> commands;
    std::function<void(InPacket&)> onPacket = [](InPacket&) {};
    const std::string twoFrames = wire::encodeFrame({1}) + wire::encodeFrame({2});
};

TEST_F(SocketsTest, PacketsSentBeforeThePeerHangsUpComeBeforeTheClose) {
    connect("localhost");
    EXPECT_TRUE(sockets.send("hall", {0x116, 1, 2, "x"}));
    // The header is 12 bytes, high byte first: the body length 1 in four, then 1 and 2 in two
    // each, and the command 0x116 in four. The s suffix keeps the zero bytes, at which a plain
    // literal would end.
    EXPECT_EQ(peer.receive(13), "\0\0\0\1\0\1\0\2\0\0\1\x16x"s);

    // Five bytes end inside the first header, so this poll has to keep them until the rest comes.
    // The trailing "cut" never becomes a frame and is dropped at the close.
    peer.send(twoFrames.substr(0, 5));
    sockets.poll();
    peer.send(twoFrames.substr(5) + "cut");
    peer.hangUp();
    ASSERT_TRUE(waitFor(UserClose));
    EXPECT_THAT(events, ElementsAre(RecvPacket, RecvPacket, UserClose));
    EXPECT_THAT(commands, ElementsAre(1, 2));
    EXPECT_FALSE(sockets.send("hall", {3}));
}

TEST_F(SocketsTest, WhatTheSystemCannotTakeAtOnceFollowsInOrder) {
    connect();
    std::string expected;
    for (char filler = 'a'; filler < 'i'; ++filler) {
        const wire::Frame frame{.body = std::string(wire::kMaxBodySize, filler)};
        ASSERT_TRUE(sockets.send("hall", frame));
        expected += wire::encodeFrame(frame);
    }
    // Eight bodies of the largest size are queued and go out as the peer's reads poll the sockets.
    // Comparing inside EXPECT_TRUE keeps a failure from printing them all.
    EXPECT_TRUE(peer.receive(expected.size()) == expected);
    EXPECT_FALSE(sockets.busy());
}

TEST_F(SocketsTest, ASynchronousCloseInsideAnEventIsTheLastWord) {
    connect();
    onPacket = [&](InPacket&) { sockets.close("hall"); };
    peer.send(twoFrames);
    peer.waitForHangUp();
    // The second frame came along with the first, yet neither it nor a UserClose may be reported
    // after the close.
    EXPECT_FALSE(sockets.poll());
    EXPECT_THAT(events, ElementsAre(RecvPacket));
}

TEST_F(SocketsTest, ReopeningInsideAnEventHearsNoMoreOfTheOldConnection) {
    connect();
    onPacket = [&](InPacket&) { sockets.open("hall", "127.0.0.1", peer.port()); };
    peer.send(twoFrames);
    // The peer need not accept: the system completes a connection while it waits in the listener's
    // queue.
    ASSERT_TRUE(waitFor(Connected));
    EXPECT_THAT(events, ElementsAre(RecvPacket, Connected));
}

TEST_F(SocketsTest, AnAsynchronousCloseReportsLaterUnlessASynchronousOneFollows) {
    connect();
    sockets.close("hall", CloseMode::Async);
    EXPECT_THAT(events, ElementsAre());
    sockets.poll();
    EXPECT_THAT(events, ElementsAre(UserClose));

    connect();
    sockets.close("hall", CloseMode::Async);
    // The synchronous close also withdraws the UserClose that the asynchronous one had pending.
    sockets.close("hall");
    sockets.poll();
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(SocketsTest, AHandlerThatThrowsLosesNoLaterPacket) {
    connect();
    onPacket = [](InPacket& packet) {
        if (packet.frame.command == 1)
            throw std::logic_error("fault");
    };
    peer.send(twoFrames);
    // No UserClose is coming, so the wait ends by the exception that poll lets through from the
    // first packet.
    EXPECT_THROW(waitFor(UserClose), std::logic_error);
    sockets.poll();
    EXPECT_THAT(commands, ElementsAre(1, 2));
}

TEST_F(SocketsTest, AnOversizedBodyClosesTheConnection) {
    wire::Writer bomb;
    bomb.writeBinary(std::string(wire::kMaxBodySize + 1, 'x'));
    onPacket = [](InPacket& packet) { packet.body.readBinary(); };
    // The first header announces 0x00100001 bytes, one more than 1 MiB. The second frame is
    // accepted, but its binary turns out too large when onPacket reads it. Commands 1 and 2 behind
    // them must not arrive in either case.
    for (const std::string& bytes : {"\0\x10\0\1\0\0\0\0\0\0\0\7"s, wire::encodeFrame({7, 0, 0, bomb.body()})}) {
        log.clear();
        connect();
        peer.send(bytes + twoFrames);
        ASSERT_TRUE(waitFor(UserClose));
        EXPECT_THAT(commands, testing::Each(7));
        EXPECT_TRUE(log.contains("1 MiB"));
    }
}

TEST_F(SocketsTest, AFailedAttemptIsReportedByAPollAndNeverInsideTheCall) {
    peer.stopListening();
    // A port nobody listens on, port zero and one above 65535 all have to fail in the same way.
    for (const int port : {peer.port(), 0, 70'000}) {
        events.clear();
        EXPECT_TRUE(sockets.open("hall", "127.0.0.1", port));
        EXPECT_THAT(events, ElementsAre());
        ASSERT_TRUE(waitFor(ConnectFailed));
        EXPECT_FALSE(sockets.busy());
    }
}

TEST_F(SocketsTest, AnUnansweredAttemptTimesOutOnTheEnginesClock) {
    // Once the listener's queue is full, the system leaves further attempts unanswered.
    for (int i = 0; i < 20; ++i) {
        sockets.setProtocol(std::to_string(i), "QE", 1);
        sockets.open(std::to_string(i), "127.0.0.1", peer.port());
    }
    clock.advance(9s);
    sockets.poll();
    EXPECT_TRUE(sockets.busy());
    clock.advance(1s);
    sockets.poll();
    EXPECT_FALSE(sockets.busy());
    // Attempts that fit the queue report Connected, so the failures are only looked for among the
    // events.
    EXPECT_THAT(events, testing::Contains(ConnectFailed));
}

TEST_F(SocketsTest, OtherHeaderTypesAreRefused) {
    EXPECT_FALSE(sockets.setProtocol("hall", "VT9", 1));
    EXPECT_TRUE(log.contains("VT9"));
    // The fixture had set up "hall" with a valid type; after the refusal the name can no longer be
    // opened.
    EXPECT_FALSE(sockets.open("hall", "127.0.0.1", peer.port()));
}

} // namespace
} // namespace engine
