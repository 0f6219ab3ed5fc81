/*
 * Takes named dictionaries, sockets and HTTP requests through an engine, with a peer on the
 * loopback interface at the other end. The engine outlives the Runtime, which restart can replace,
 * so tests can check what connections and late answers do when a run ends. Waiting polls the
 * engine, either in waitUntil or through the callback handed to the peer.
 */
#include "base/log.h"
#include "core/dict.h"
#include "core/engine_io.h"
#include "core/http.h"
#include "core/socket.h"
#include "support/loopback.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using engine::Platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using namespace std::string_literals;

class BridgesTest : public testing::Test {
protected:
    explicit BridgesTest(Platform platform = Platform::Android) : engine({.platform = platform}) { restart(); }

    // The old Runtime is destroyed before the new one is built, while the engine and the peer
    // stay.
    void restart() { run.emplace(engine); }

    bool waitUntil(const std::function<bool()>& condition) {
        return support::pollUntil([this] { engine.poll(); }, condition);
    }

    // The request is set up but not sent: tests still call execute. It belongs to the current
    // run's owner, so the reference must not be used after restart.
    Http& post(const std::string& body) {
        Http& http = run->owner().own<Http>(kHttpPost, peer.url());
        http.setTimeout(18s, 18s);
        http.setData(body);
        http.setEvent({run->owner(), [this](Http&) { ++answers; }});
        return http;
    }

    base::log::Capture log;
    engine::Engine engine;
    std::optional<Runtime> run;
    // Declared after the engine, so it is destroyed first and its callback cannot poll an engine
    // that is gone.
    support::LoopbackPeer peer{[this] { engine.poll(); }};
    int answers = 0;
};

TEST_F(BridgesTest, DictsOfOneNameShareValuesAndDefaultTheRest) {
    Dict writer("gameSetting");
    writer.setInt("two", 2);
    writer.setInt("rich", 5'000'000'000);
    writer.setBoolean("music", true);

    const Dict reader("gameSetting");
    EXPECT_TRUE(reader.getBoolean("music"));
    // The key exists but holds a number, so the answer is false rather than the default.
    EXPECT_FALSE(reader.getBoolean("two", true));
    EXPECT_TRUE(reader.getBoolean("missing", true));
    EXPECT_EQ(reader.getInt64("rich"), 5'000'000'000);
    EXPECT_EQ(reader.getInt("missing", 4), 4);
    EXPECT_EQ(reader.getString("missing"), "");
    EXPECT_FALSE(reader.has("missing"));
}

TEST_F(BridgesTest, ASocketsNameIsTakenForAsLongAsItLives) {
    auto first = make<Socket>("Hall", PROTOCOL_TYPE_QE, 1);
    EXPECT_THAT([] { return make<Socket>("Hall", PROTOCOL_TYPE_QE, 1); },
                testing::ThrowsMessage<std::logic_error>("Already have a Hall socket"));
    first.reset();
    EXPECT_TRUE(make<Socket>("Hall", PROTOCOL_TYPE_QE, 1));
}

TEST_F(BridgesTest, ASocketMayBeDestroyedByItsOwnPacketAndItsConnectionEndsWithTheRun) {
    Socket& socket = run->owner().own<Socket>("Hall", PROTOCOL_TYPE_QE, 1);
    std::vector<int> read;
    socket.setEvent({run->owner(), [&](SocketEventType event, InPacket* packet) {
                         if (event == kSocketConnected) {
                             OutPacket login = Socket::writeBegin3(0x116, 1, 2);
                             login.body.writeShort(7);
                             socket.writeEnd(login);
                             return;
                         }
                         // The first packet's body holds one byte, so readInt finds nothing left
                         // and gives -1.
                         read = {int(Socket::readBegin(*packet)), packet->body.readByte(), packet->body.readInt()};
                         socket.destroy();
                     }});
    socket.open("127.0.0.1", peer.port());
    peer.accept();
    // The 14 bytes are big-endian: a body length of 2, the 1 and 2 given to writeBegin3, the
    // command 0x116 in four bytes, then the short 7.
    EXPECT_EQ(peer.receive(14), "\0\0\0\2\0\1\0\2\0\0\1\x16\0\7"s);
    // Both frames go in one send, so the second may already be waiting when the first destroys the
    // socket; read must keep the first one's values.
    peer.send(wire::encodeFrame({0x202, 0, 0, "\5"}) + wire::encodeFrame({0x203}));
    ASSERT_TRUE(waitUntil([&] { return !read.empty(); }));
    EXPECT_THAT(read, ElementsAre(0x202, 5, -1));

    restart();
    peer.waitForHangUp();
}

TEST_F(BridgesTest, ARequestIsARecordThatGoesWithItOrWithItsLateAnswer) {
    const Dict record("http_request_1");
    Http& http = post("a=1");
    http.setTimeout(18s, 30s);
    http.addHeader("A: 1");
    http.addHeader("B: 2");
    EXPECT_EQ(record.getInt("step"), 1);
    EXPECT_EQ(record.getInt("header"), 2);
    EXPECT_EQ(record.getString("header1"), "B: 2");
    EXPECT_EQ(record.getInt("timeout"), 18000);

    http.execute();
    // A request already sent keeps its record until the answer comes, though its event no longer
    // fires.
    http.destroy();
    EXPECT_EQ(record.getInt("step"), 2);
    peer.takeRequest();
    peer.answer(200, "late");
    EXPECT_TRUE(waitUntil([&] { return !record.has("step"); }));
    EXPECT_EQ(answers, 0);

    // Nothing was executed, so no answer is awaited and the record goes at once.
    post("a=2").destroy();
    EXPECT_FALSE(Dict("http_request_2").has("step"));
}

class HttpOnEachPlatform : public testing::WithParamInterface<Platform>, public BridgesTest {
protected:
    HttpOnEachPlatform() : BridgesTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, HttpOnEachPlatform, testing::Values(Platform::Android, Platform::Ios, Platform::Desktop),
                         [](const auto& test) { return std::string(engine::nameOf(test.param)); });

TEST_P(HttpOnEachPlatform, IsExecutedOnceAndMayBeDestroyedByItsReceiver) {
    Http& http = post("a=1");
    std::string answer;
    http.addHeader("A: 1");
    http.setEvent({run->owner(), [&](Http& answered) {
                       answer = fmt::format("{} {} {}", answered.getError(), answered.getResponseCode(),
                                            answered.getResponse());
                       answered.destroy();
                   }});
    http.execute();
    // After the first execute, new data and a second execute fail with a logged line, as does
    // asking for the code before the answer. One request goes out, still with a=1.
    http.setData("a=2");
    http.execute();
    EXPECT_EQ(http.getResponseCode(), 0);
    EXPECT_THAT(log.lines(),
                ElementsAre(HasSubstr("setData failed 1"), "execute failed 1", "getResponseCode failed 1"));
    EXPECT_EQ(engine.io().http.inFlight(), 1u);

    EXPECT_THAT(peer.takeRequest(), AllOf(HasSubstr("A: 1\r\n"), EndsWith("\r\na=1")));
    peer.answer(200, "{}");
    EXPECT_TRUE(waitUntil([&] { return !engine.io().busy(); }));
    EXPECT_EQ(answer, "0 200 {}");
}

TEST_P(HttpOnEachPlatform, EndsWithAnErrorWhenAbortedOrOverdue) {
    Http& aborted = post("");
    Http& overdue = post("");
    aborted.execute();
    overdue.execute();
    aborted.abortRequest();
    // The abort does not show until the engine runs. The 17s that follow are short of the 18s
    // limit, so the first event counted is the aborted one's; 2s more bring the overdue one's.
    EXPECT_FALSE(aborted.isAbort());
    engine.run(17s);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(aborted.isAbort());
    EXPECT_NE(aborted.getError(), 0);

    engine.run(2s);
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(overdue.isAbort());
    EXPECT_NE(overdue.getError(), 0);
}

TEST_P(HttpOnEachPlatform, AnAnswerForTheLastRunDoesNotReachTheNext) {
    Http& old = post("old");
    old.execute();
    peer.takeRequest();
    peer.answer(200, "old");
    // The old answer is sent before the run is replaced; answers must stay 0 until the new request
    // gets its own.
    restart();

    Http& fresh = post("new");
    fresh.execute();
    peer.takeRequest();
    EXPECT_EQ(answers, 0);
    peer.answer(200, "new");
    ASSERT_TRUE(waitUntil([&] { return answers == 1; }));
    EXPECT_EQ(fresh.getResponse(), "new");
}

} // namespace
} // namespace core
