#include "drive/banker_listing.h"

#include "base/files.h"
#include "engine/paths.h"
#include "games/hilo/lobby/dealer_game.h"
#include "games/hilo/protocol/commands.h"
#include "hall/shell/app.h"
#include "sandbox/modules/games.h"
#include "sandbox/modules/login.h"
#include "sandbox/server.h"

#include <stdexcept>

namespace drive {

namespace {

constexpr const char* kPath = "hilo/dealer";
constexpr const char* kVersion = "155";
constexpr const char* kClosed = "เกมนี้ยังไม่เปิดให้บริการ";

sandbox::Json withThePackage(const sandbox::Json& games) {
    sandbox::Json listed = sandbox::Json::array();
    for (sandbox::Json game : games.items()) {
        if (game["gameid"].asInt() == hilo::kDealerGameId)
            game.set("path", kPath);
        listed.push(std::move(game));
    }
    return listed;
}

} // namespace

void listTheBankerRoom(HallDriver& driver) {
    sandbox::Server& server = driver.sandboxServer();
    const sandbox::Json rooms = server.catalogue("rooms/1009");
    server.module<sandbox::Login>().answering.add([](const sandbox::WebCall&, sandbox::Json& data) {
        data.set("gamesListConfig", withThePackage(data["gamesListConfig"]));
    });
    server.web.replace("Room.getDealerConfigRoom", [rooms](const sandbox::WebCall&) -> sandbox::WebReply {
        sandbox::Json list = rooms;
        return list.set("gameid", hilo::kDealerGameId);
    });
    auto& games = server.module<sandbox::Games>();
    server.web.replace("GameServer.load", [&server, &games, rooms](const sandbox::WebCall& call) -> sandbox::WebReply {
        const bool banker = call.gateway == hilo::kDealerGameId;
        if (!banker && games.roomsOf(call.gateway).isNull())
            return sandbox::WebReply::refusal(kClosed);
        const sandbox::Json list = banker ? rooms : server.catalogue("rooms/" + std::to_string(call.gateway));
        sandbox::Json online = sandbox::Json::array();
        games.counting(call.gateway, online);
        return sandbox::Json{{"configVersion", {{"room", list["configVersion"]}}}, {"onlinenumber", online}};
    });
    hall::app().registerGame<hilo::dealer::Game>(kPath);
    // The package's version, as its archive would have unpacked it.
    const std::string version =
        driver.engine().paths().folder(engine::Folder::Update) + "scripts/" + kPath + "/version";
    if (!base::writeFile(version, kVersion))
        throw std::runtime_error("the banker room's version cannot be written to " + version);
}

hilo::dealer::Game& bankerGame() {
    auto* game = dynamic_cast<hilo::dealer::Game*>(hall::app().getGame(hilo::kDealerGameId));
    if (!game)
        throw std::logic_error("the hall has not listed the banker room");
    return *game;
}

} // namespace drive
