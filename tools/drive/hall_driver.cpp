#include "drive/hall_driver.h"

#include "app/hall.h"
#include "base/json.h"
#include "common/constants.h"
#include "core/event_dispatcher.h"
#include "hall/data/user_data.h"
#include "hall/net/web_answer.h"
#include "sandbox/server.h"

#include <fmt/format.h>

namespace drive {

void HallDriver::waitFor(hall::States state, Millis patience) {
    until([state] { return hall::StateChange::currentState() == state; }, "the screen", patience);
}

void HallDriver::logIn() {
    reachLobby();
    tap("btn_visitor");
    until([this] { return sandboxServer().hall.isOnline(hall::MyUserData().getId()); }, "the hall login");
    step();
}

void HallDriver::holdARoomCard() {
    const int uid = hall::MyUserData().getId();
    sandbox::Bag& bag = sandboxServer().bag;
    if (bag.count(uid, sandbox::Prop::RoomCard) > 0)
        return;
    bag.add(uid, sandbox::Prop::RoomCard, 1);
    hall::MyUserData().setPropNum(common::kIDPrivateRoomCard, 1);
}

base::Chips HallDriver::newPlayersChips() {
    return sandboxServer().catalogue("new_player")["chips"].asInt64();
}

void HallDriver::holdANewPlayersChips() {
    const sandbox::Chips chips = newPlayersChips();
    if (sandboxServer().wallet.balance(hall::MyUserData().getId()) < chips)
        server("chips " + std::to_string(chips));
}

void HallDriver::setANewPlayersChips() {
    const sandbox::Chips chips = newPlayersChips();
    if (sandboxServer().wallet.balance(hall::MyUserData().getId()) != chips)
        server("chips " + std::to_string(chips));
    // Chips that the lobby offers to share, as a login with a rich player's chips does, are no longer his.
    if (shows("sharePopuLayout")) {
        wait(1s); // the popup's opening
        tap("sharePopuLayout/btn_close");
        until([this] { return !shows("sharePopuLayout"); }, "the share closed");
    }
}

app::Hall& HallDriver::hall() {
    auto* game = dynamic_cast<app::Hall*>(&program());
    if (!game)
        throw Failure("the program is not the hall");
    return *game;
}

sandbox::Server& HallDriver::sandboxServer() {
    if (!hall().sandbox())
        throw Failure("no sandbox is running");
    return *hall().sandbox();
}

// The sandbox's timers answer what the chaos held back, move bots and end turns.
std::optional<Millis> HallDriver::dueOutside() {
    const sandbox::Server* server = hall().sandbox();
    return server ? server->timers.nextDue() : std::nullopt;
}

// The sandbox in this process answers as it is polled, or on its timers, which dueOutside() tells.
bool HallDriver::awaitingOutside() {
    const auto* game = dynamic_cast<app::Hall*>(&program());
    return !(game && game->sandbox()) && Driver::awaitingOutside();
}

void HallDriver::roomListArrives(int gameId, std::string_view rows) {
    const auto envelope =
        base::Json::parse(fmt::format(R"({{"code": 1, "data": {{"gameid": {}, "room": [{}]}}}})", gameId, rows));
    core::dispatch(
        hall::WebAnswer{.command = hall::WebCommand::GET_ROOM_LIST, .isSuccess = true, .envelope = envelope});
    step();
}

} // namespace drive
