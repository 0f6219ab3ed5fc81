/*
 * Checks reading a web address through the native bridge from both ends. The first fixture
 * replaces the native method with one that only notes the request id, then plays the answers by
 * hand through the shared stores. The second sends the same message with the phone layer in place
 * and reads from the sandbox server. In both, a read leaves as a ReadUrlFile message and comes
 * back through the callback carried in it.
 */
#include "core/event_dispatcher.h"
#include "hall/data/hall_config.h"
#include "phone/native_protocol.h"
#include "sandbox/server.h"
#include "support/hall_test.h"
#include "support/services_test.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

using testing::ElementsAre;

/// The hall's side, with a native layer played by the test.
class ReadUrl : public support::ServicesTest {
protected:
    ReadUrl() {
        // The id is already in the kRequestExecute record when the native method is called, and
        // the dereference relies on that.
        engine.io().native.setMethod(std::string(phone::kReadUrl), [this] {
            started.push_back(static_cast<int>(*engine.io().stores.getInt(phone::kRequestExecute, "id")));
        });
    }

    void read(const std::string& url) {
        core::dispatch(message::ReadUrlFile{url, {owner, [this, url](int status, const std::string& text) {
                                                      heard.push_back(url + " " + std::to_string(status) + " " + text);
                                                  }}});
    }

    // Writes what the phone layer would write: the id in the shared record, error and text in the
    // request's own. Without an error the "error" key stays unset, which the reader hears as
    // status -1.
    void answer(int id, std::optional<int> error, const std::string& text) {
        engine::Stores& stores = engine.io().stores;
        engine.io().native.answer(std::string(phone::kReadUrlAnswer), [&stores, id, error, text] {
            stores.setInt(phone::kRequestExecute, "id", id);
            if (error)
                stores.setInt(phone::requestKey(id), "error", *error);
            stores.setString(phone::requestKey(id), "ret", text);
        });
        engine.poll();
    }

    core::Object owner;
    std::vector<int> started;
    std::vector<std::string> heard;
};

TEST_F(ReadUrl, EachAnswerReachesItsOwnReadAndDropsItsRecord) {
    read("https://a");
    read("https://b");
    ASSERT_THAT(started, ElementsAre(1, 2));
    EXPECT_EQ(engine.io().stores.getString(phone::requestKey(1), "url"), "https://a");
    EXPECT_EQ(engine.io().stores.getString(phone::requestKey(1), "timeout"), "5000");

    // The answers come in reverse order, so they can only be matched by id: the second read is
    // heard first.
    answer(2, 1, "{}");
    answer(1, std::nullopt, "");
    answer(7, 1, "nobody asked"); // runs nothing
    EXPECT_THAT(heard, ElementsAre("https://b 1 {}", "https://a -1 "));
    for (int id : {1, 2, 7})
        EXPECT_FALSE(engine.io().stores.getString(phone::requestKey(id), "url")) << id;
    // The shared id slot is not cleared and still holds the last answer's id.
    EXPECT_EQ(engine.io().stores.getInt(phone::kRequestExecute, "id"), 7);
}

/// The phone layer's side: it reads the address and answers.
class ReadUrlOnThePhone : public support::HallTest {};

TEST_F(ReadUrlOnThePhone, ReadsAWebAddressAndFailsAnythingElse) {
    reachLobby();
    core::Object owner;
    std::vector<std::string> heard;
    // Keeps the status and only whether there was text, so the content of the served file does not
    // matter.
    const auto keep = [&](int status, const std::string& text) {
        heard.push_back(std::to_string(status) + (text.empty() ? "" : " text"));
    };
    core::dispatch(message::ReadUrlFile{sandboxServer().http.url("/files/net_config.json"), {owner, keep}});
    core::dispatch(message::ReadUrlFile{"file:///etc/passwd", {owner, keep}});
    core::dispatch(message::ReadUrlFile{sandboxServer().http.url("/files/none.json"), {owner, keep}});
    // The three reads may end in any order within this time, hence the unordered match below.
    wait(2s);
    EXPECT_THAT(heard, testing::UnorderedElementsAre("1 text", "0", "0"));
}

} // namespace
} // namespace hall
