#include "sandbox/server.h"
#include "support/hall_test.h"

#include <string>
#include <vector>

namespace journeys {
namespace {

using namespace std::chrono_literals;

class BackKey : public support::HallTest {
protected:
    void openPrivateRooms() {
        until("btn_privateRoom");
        wait(2s);
        tap("btn_privateRoom");
        until("privateRoomLayout/btn_enterRoom");
        wait(1s);
    }
};

/// A panel that a popup lays over itself, and what the back key leaves of it.
struct Layer {
    std::vector<std::string> opening; ///< taps from the private rooms' centre
    std::string panel;                ///< shown once they are made, and gone after one press of the back key
};

// In the private rooms the keypad, the game chooser and the bills lie over the centre: one press closes the one on
// top, the next the centre itself.
TEST_F(BackKey, InThePrivateRoomsItClosesTheTopmostPanelOnly) {
    const std::vector<Layer> layers{
        {{"view_btns/btn_createRoom"}, "img_chooseBg"},
        {{"btn_enterRoom"}, "img_inputBg"},
        {{"btn_bill"}, "img_billBg"},
        {{"btn_headBg"}, "userLayout"},
    };
    logIn();
    holdARoomCard();
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.panel);
        openPrivateRooms();
        for (const std::string& opener : layer.opening)
            tap(opener);
        until(layer.panel);
        wait(1s);
        back();
        wait(1s);
        EXPECT_FALSE(shows(layer.panel));
        EXPECT_TRUE(shows("privateRoomLayout/btn_enterRoom"));
        back();
        wait(1s);
        EXPECT_FALSE(shows("privateRoomLayout"));
    }
}

// The bill's detail goes back to the list first, as its own back arrow does.
TEST_F(BackKey, ABillsDetailGoesBackToTheList) {
    sandboxServer().web.replace("Room.getFriendRoomBill", [](const sandbox::WebCall& call) {
        const base::Json line{{"uid", call.uid}, {"name", "มะลิ"}, {"turnmoney", 500}};
        return sandbox::WebReply(base::Json{
            {"billList",
             base::Json::array({base::Json{{"roomInfo", base::Json{{"gameid", 1008}, {"time", 1'705'290'000}}},
                                           {"list", base::Json::array({line})}}})}});
    });
    logIn();
    openPrivateRooms();
    tap("btn_bill");
    until("btn_detail");
    wait(1s);
    tap("btn_detail");
    until("view_billDetail");
    back();
    wait(1s);
    EXPECT_FALSE(shows("view_billDetail"));
    EXPECT_TRUE(shows("btn_detail"));
    back();
    wait(1s);
    EXPECT_FALSE(shows("img_billBg"));
    EXPECT_TRUE(shows("privateRoomLayout/btn_enterRoom"));
}

} // namespace
} // namespace journeys
