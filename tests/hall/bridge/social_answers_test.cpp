/*
 * Plays the native layer's answers to social calls and checks which events the hall raises from
 * them. The fixture's answer() fills the stores as the phone would, and a listener on
 * nativeEvent() writes down each event's key and data in heard. The tests then compare heard, or
 * the user's friend list, with the answer given.
 */
#include "core/event_dispatcher.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "support/services_test.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

using testing::ElementsAre;

class SocialAnswers : public support::ServicesTest {
protected:
    SocialAnswers() {
        core::listen<core::Event::Call>(nativeEvent(), [this](const core::Event::Call& call) {
            heard.push_back(call.key + (call.data ? " " + call.data->dump() : ""));
            return false;
        });
    }

    // An answer with text is stored as result 0 plus the text, and one without as result 1 and no
    // text. The key is stored first, since it names the record that holds the other two.
    void answer(const std::string& key, const std::optional<std::string>& text) {
        engine::Stores& stores = engine.io().stores;
        engine.io().native.answer(engine::Native::kAnswerEntry, [&stores, key, text] {
            stores.setString(phone::kLuaCallEvent, phone::kLuaCallEvent, key);
            stores.setInt(key, phone::kCallResult, text ? 0 : 1);
            if (text)
                stores.setString(key, phone::resultKey(key), *text);
        });
        engine.poll();
    }

    std::vector<std::string> heard;
};

TEST_F(SocialAnswers, OnlyASentRecallIsASuccess) {
    // A failed recall raises no event, while a good one is heard under another key than it was
    // answered with.
    answer("sendRecalls", std::nullopt);
    EXPECT_THAT(heard, testing::IsEmpty());
    answer("sendRecalls", "{}");
    EXPECT_THAT(heard, ElementsAre("sendFBRecallSuccess {}"));
}

TEST_F(SocialAnswers, InvitedFriendsAreMarkedAndTheListIsRedrawn) {
    // The friends have to be loaded before the invitation is answered, because the marks are set
    // on these entries.
    answer(std::string(phone::kGetFbFriend), R"([{"id": "123", "name": "A"}, {"id": "456"}, {"id": "789"}])");
    // Forgets what loading the list raised, so the single event counted below comes from the
    // invitation.
    heard.clear();
    // "toIds" is a string that itself holds a JSON array: 123 and 456 get marked and 789 does not.
    answer("sendInvites", R"({"toIds": "[123,456]", "to": "123,456"})");
    const auto& friends = *MyUserData().getInviteFriend();
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_TRUE(friends[0].invited);
    EXPECT_TRUE(friends[1].invited);
    EXPECT_FALSE(friends[2].invited);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_THAT(heard[0], testing::StartsWith(std::string(phone::kGetFbFriend)));
}

} // namespace
} // namespace hall
