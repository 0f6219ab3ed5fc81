/*
 * Runs the HTTP client against a peer on the loopback address that the test scripts by hand, byte
 * by byte where it matters. The client works only while it is polled, so each wait in the fixture
 * polls it until a condition holds. Answers and progress arrive through callbacks and are kept in
 * the fixture for the checks. The cases range from plain requests and downloads to time limits,
 * size limits, redirects and an untrusted certificate.
 */
#include "engine/http_client.h"

#include "base/clock.h"
#include "base/files.h"
#include "support/loopback.h"

#include <gmock/gmock.h>
#include <openssl/ssl.h>

#include <csignal>
#include <sstream>

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using namespace std::string_literals;

class HttpClientTest : public testing::Test {
protected:
    // Clears the previous answer, so that waiting cannot end on an old one. The new handle
    // replaces the one held before, which is thereby released.
    void start(HttpRequest request) {
        response.reset();
        transfer = client.start(
            std::move(request), [this](HttpResponse answer) { response = std::move(answer); },
            [this](HttpProgress now) { progress = now; });
    }

    bool waitUntil(const std::function<bool()>& condition) {
        return support::pollUntil([this] { client.poll(); }, condition);
    }

    // If no answer came while waiting, value() throws and the test fails there, so no stale or
    // empty answer is read.
    HttpResponse finish() {
        waitUntil([&] { return response.has_value(); });
        return response.value();
    }

    // Leaves a download at 4 of its 8 announced bytes. Progress is cleared before the wait,
    // because an earlier download may have left a count of 4 behind. A failed assertion here
    // leaves only this helper.
    void startHalfADownload() {
        start({.url = peer.url(), .saveTo = home / "zips/hall.zip"});
        peer.takeRequest();
        peer.send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 8\r\n\r\nhalf");
        progress = {};
        ASSERT_TRUE(waitUntil([&] { return progress.received == 4; }));
    }

    base::TempFolder home;
    // Time stands still unless a test advances it, so time limits are reached exactly and without
    // waiting.
    base::Clock clock = base::Clock::simulated();
    HttpClient client{clock};
    // The peer is given the client's poll to call, as both sides share one thread. It is declared
    // after the client, so it is destroyed before it.
    support::LoopbackPeer peer{[this] { client.poll(); }};
    HttpClient::Transfer transfer;
    std::optional<HttpResponse> response;
    HttpProgress progress;
};

TEST_F(HttpClientTest, PostsAFormAndGivesAnyStatusWithItsBody) {
    start(
        {.url = peer.url("/api"), .method = HttpMethod::Post, .body = "a=\0b"s, .headers = {"X-A: 1"}, .agent = "me"});
    EXPECT_THAT(peer.takeRequest(), AllOf(StartsWith("POST /api "), HasSubstr("X-A: 1\r\nUser-Agent: me\r\n"),
                                          HasSubstr("x-www-form-urlencoded"), EndsWith("\r\n\r\na=\0b"s)));
    EXPECT_EQ(client.inFlight(), 1u);
    peer.answer(503, "busy");
    // A status of 503 makes the answer not ok, yet it is no transport error: the error stays None
    // and the body is delivered.
    EXPECT_FALSE(finish().ok());
    EXPECT_EQ(response->error, HttpError::None);
    EXPECT_EQ(response->status, 503);
    EXPECT_EQ(response->body, "busy");
    EXPECT_EQ(client.inFlight(), 0u);
}

// A server that is killed closes the connection that libcurl keeps for the next request.
TEST_F(HttpClientTest, AKeptConnectionThatTheServerClosesIsClosedHereToo) {
    start({.url = peer.url()});
    peer.takeRequest();
    peer.send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(finish().body, "ok");
    transfer.reset();
    peer.hangUp();
    // No further request is made, so polling alone must notice that the server has closed its
    // side.
    EXPECT_TRUE(waitUntil([&] { return support::halfClosedTo(peer.port()) == 0; }));
}

TEST_F(HttpClientTest, UploadsAFileAmongOtherFields) {
    // A part with only a name and a value goes out as a plain field, and one that also has a file
    // name and a type as a file. The zero byte inside has to arrive unchanged.
    start({.url = peer.url(), .parts = {{"api", "{}"}, {"upload", "\x89PNG\0!"s, "me.png", "image/png"}}});
    EXPECT_THAT(peer.takeRequest(),
                AllOf(HasSubstr("multipart/form-data"), HasSubstr("name=\"api\"\r\n\r\n{}\r\n"),
                      HasSubstr("filename=\"me.png\"\r\nContent-Type: image/png\r\n\r\n\x89PNG\0!\r\n"s)));
}

TEST_F(HttpClientTest, ADownloadAppearsOnlyWhenItIsWhole) {
    startHalfADownload();
    EXPECT_EQ(progress.total, 8);
    EXPECT_FALSE(base::fileExists(home / "zips/hall.zip"));
    peer.send("rest");
    EXPECT_TRUE(finish().ok());
    EXPECT_EQ(progress.received, 8);

    // Three failures follow on the same target: a broken connection, a 404 and a dropped transfer.
    // None may replace the finished file or leave a partial one next to it, which the listing at
    // the end confirms.
    startHalfADownload();
    peer.hangUp();
    EXPECT_EQ(finish().error, HttpError::Network);

    start({.url = peer.url(), .saveTo = home / "zips/hall.zip"});
    peer.takeRequest();
    peer.answer(404, "gone");
    EXPECT_EQ(finish().status, 404);

    startHalfADownload();
    // Dropping the handle closes the connection and brings no answer.
    transfer = nullptr;
    peer.waitForHangUp();
    EXPECT_FALSE(response);

    EXPECT_THAT(base::listFiles(home.path()), ElementsAre("zips/hall.zip"));
    EXPECT_EQ(base::readFile(home / "zips/hall.zip"), "halfrest");
}

TEST_F(HttpClientTest, TimeOutsRunOnTheEnginesClock) {
    const std::pair<HttpRequest, base::Millis> cases[] = {
        {{.url = peer.url(), .connectTimeout = 1s, .timeout = 18s}, 18s},
        {{.url = peer.url()}, 60s},
    };
    for (const auto& [request, limit] : cases) {
        start(request);
        peer.takeRequest();
        // One millisecond before the limit there must be no answer, and at the limit itself there
        // must be one.
        clock.advance(limit - 1ms);
        client.poll();
        EXPECT_FALSE(response);
        clock.advance(1ms);
        client.poll();
        EXPECT_EQ(response.value().error, HttpError::Timeout);
    }
}

TEST_F(HttpClientTest, NothingButHttpIsFetchedAlsoByRedirect) {
    base::writeFile(home / "private", "secret");
    for (const HttpRequest& request :
         {HttpRequest{.url = "file://" + home / "private"}, {.url = peer.url(), .headers = {"A: 1\r\nB: 2"}}}) {
        start(request);
        // Even an immediate refusal is not reported from within start(), only by a later poll.
        EXPECT_FALSE(response);
        EXPECT_EQ(finish().error, HttpError::BadRequest);
    }

    start({.url = peer.url()});
    peer.takeRequest();
    peer.answer(302, "", "Location: /moved\r\n");
    EXPECT_THAT(peer.takeRequest(), StartsWith("GET /moved "));
    // The redirect within HTTP above is followed, while one that leads to a file is refused
    // although the first address was fine.
    peer.answer(302, "", "Location: file://" + home / "private\r\n");
    EXPECT_EQ(finish().error, HttpError::BadRequest);
}

TEST_F(HttpClientTest, AnEndlessAnswerIsCutOff) {
    start({.url = peer.url()});
    peer.takeRequest();
    peer.answer(200, std::string(17 << 20, 'x'));
    EXPECT_EQ(finish().error, HttpError::TooLarge);
}

TEST_F(HttpClientTest, ADownloadThatPassesItsAnnouncedSizeFailsAndLeavesNoFile) {
    start({.url = peer.url(), .saveTo = home / "zips/patch.zip", .maxBytes = 1000});
    peer.takeRequest();
    // Exactly 1000 bytes still pass, so the limit is inclusive. The oversized download that
    // follows must leave this file as it is.
    peer.answer(200, std::string(1000, 'x'));
    EXPECT_TRUE(finish().ok());

    start({.url = peer.url(), .saveTo = home / "zips/patch.zip", .maxBytes = 1000});
    peer.takeRequest();
    peer.answer(200, std::string(300 << 10, 'x'));
    EXPECT_EQ(finish().error, HttpError::TooLarge);
    EXPECT_THAT(base::listFiles(home.path()), ElementsAre("zips/patch.zip"));
    EXPECT_EQ(base::readFile(home / "zips/patch.zip").value().size(), 1000u);
}

// Where no size was announced a download stops at the largest package that a game may ship, and leaves no file: a
// server that streams on for ever fills no disk.
TEST_F(HttpClientTest, ADownloadOfNoAnnouncedSizeStopsAtTheLargestPackage) {
    // Equals 2147483648, the number that the reason below has to name.
    constexpr std::int64_t kLargest = std::int64_t{2} << 30;
    start({.url = peer.url(), .saveTo = home / "zips/endless.zip"});
    peer.takeRequest();
    peer.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    const std::string chunk(1 << 20, 'x');
    // Sending ends at one and a half times the limit, 3 GiB, so a client that never stopped would
    // fail the assertion after the loop and not keep the test running for ever. Polling after each
    // chunk lets the client take the bytes in.
    for (std::int64_t sent = 0; !response && sent <= kLargest + kLargest / 2; sent += std::ssize(chunk)) {
        peer.send(chunk);
        client.poll();
    }
    ASSERT_TRUE(response) << "still taking bytes at " << progress.received;
    EXPECT_EQ(response->error, HttpError::TooLarge);
    EXPECT_EQ(response->reason, "the answer passes 2147483648 bytes");
    EXPECT_GT(progress.received, kLargest);
    EXPECT_THAT(base::listFiles(home.path()), testing::IsEmpty());
}

TEST_F(HttpClientTest, ACallbackMayDropTransfersAndStartOthers) {
    HttpClient::Transfer second;
    transfer = client.start({}, [&](const HttpResponse&) {
        // While the first answer is being delivered, the callback drops a transfer that is still
        // waiting and replaces the handle of the one being answered. This callback does not store
        // its own answer, so the one that finish() returns belongs to the inner request.
        second = nullptr;
        start({});
    });
    second = client.start({}, [](const HttpResponse&) { FAIL() << "a dropped transfer was answered"; });
    EXPECT_EQ(finish().error, HttpError::BadRequest);
}

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

// Builds a server context around a fresh key and a certificate signed with that same key, valid
// from a minute ago for about an hour.
TlsContext selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Subject and issuer are the same name, as a self-signed certificate requires.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, because the signature covers the fields set before it.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // OpenSSL takes its own references to the certificate and the key, so the local owners may
    // release theirs on return.
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

TEST_F(HttpClientTest, ACertificateThatNobodyVouchesForIsRefused) {
    // Writing to a connection that the client has already closed would raise this signal and end
    // the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    start({.url = "https://127.0.0.1:" + std::to_string(peer.port())});
    peer.accept();
    // The context is a temporary, but the SSL object keeps its own reference to it.
    const std::unique_ptr<SSL, decltype(&SSL_free)> server(SSL_new(selfSignedServer().get()), SSL_free);
    SSL_set_fd(server.get(), peer.descriptor());
    // Each round moves the server's side of the handshake on and ignores its result, since only
    // the client's answer ends the wait.
    ASSERT_TRUE(waitUntil([&] { return SSL_accept(server.get()), response.has_value(); }));
    EXPECT_EQ(response->error, HttpError::Certificate);
}

} // namespace
} // namespace engine
