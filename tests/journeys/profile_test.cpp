/*
 * Changes nickname, sex and photo through the profile's own controls, restarts the app with
 * message::Restart and logs in again. The values noted before the restart are then compared with
 * the user data, and the nickname with the lobby's label too.
 */
#include "core/event_dispatcher.h"
#include "hall/data/user_data.h"
#include "hall/shell/messages.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

using namespace std::chrono_literals;

/// A guest makes the profile their own, and the next start of the app shows it as they left it.
class ProfileJourney : public support::HallTest {};

TEST_F(ProfileJourney, NickSexAndPhotoAreStillThereAfterARestart) {
    logIn();
    wait(2500ms);
    tap("btn_head");
    wait(1s);
    tap("et_nick");
    type("ดาวเหนือ");
    wait(1s);
    const auto sex = MyUserData().getSex();
    tap("btn_sex");
    wait(1s);
    // If the tap had changed nothing, the comparison after the restart would prove nothing.
    ASSERT_NE(MyUserData().getSex(), sex);
    const auto chosen = MyUserData().getSex();

    tap("btn_portrait");
    wait(1s);
    tap("btn_takePhoto");
    wait(500ms);
    tap("btn_simSucceed");
    until([] { return MyUserData().getHeadUrl().find("/icons/") != std::string::npos; }, "the uploaded head");
    const std::string head = MyUserData().getHeadUrl();
    ASSERT_THAT(head, testing::HasSubstr("/icons/"));

    // The same id afterwards shows that the second login found this guest again and did not make a
    // new one.
    const int id = MyUserData().getId();
    core::dispatch(message::Restart{});
    step();
    logIn();
    wait(2500ms);
    EXPECT_EQ(MyUserData().getId(), id);
    EXPECT_EQ(MyUserData().getNick(), "ดาวเหนือ");
    EXPECT_EQ(MyUserData().getSex(), chosen);
    EXPECT_EQ(MyUserData().getHeadUrl(), head);
    EXPECT_EQ(textOf("LobbyLayout/text_nick"), "ดาวเหนือ");
}

} // namespace
} // namespace hall
