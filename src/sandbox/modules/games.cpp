#include "sandbox/modules/games.h"

#include "sandbox/modules/updates.h"

namespace sandbox {
namespace {

constexpr const char* kClosed = "เกมนี้ยังไม่เปิดให้บริการ";

} // namespace

Games::Games(Server& server, Login& login) : m_server(server), m_games(server.catalogue("games")) {
    for (const Json& game : m_games.items()) {
        if (game.has("rooms"))
            m_roomLists.set(game["gameid"].asText(), server.catalogue(game["rooms"].asText()));
    }
    login.answering.add(std::bind_front(&Games::describe, this));
    server.web.on("Room.getConfigRoom", std::bind_front(&Games::roomList, this));
    server.web.on("Room.getDealerConfigRoom", std::bind_front(&Games::roomList, this));
    server.web.on("GameServer.load", std::bind_front(&Games::load, this));
}

const Json& Games::roomsOf(int gameId) const {
    return m_roomLists[std::to_string(gameId)]["room"];
}

void Games::describe(const WebCall& call, Json& data) const {
    Json& gameList = data.at("gameList");
    gameList.set(std::to_string(call.sid), {{"gateway", m_server.web.gatewayUrl(call.sid)}});
    for (const Json& game : m_games.items()) {
        const int id = game["gameid"].asInt();
        // A game that is neither played nor packed here is listed closed, as a server lists a game under
        // maintenance: it keeps its tile and its name, but has no package, so the lobby asks nothing of it. One that
        // is marked closed is played at its tables all the same, for the tests of a game that is not ready yet.
        const Updates* updates = m_server.findModule<Updates>();
        const bool open = (game.has("rooms") && game["closed"].asInt() == 0) || (updates && updates->serves(id));
        data.at("gamesListConfig")
            .push({{"gameid", id},
                   {"path", open ? game["path"].asText() : ""},
                   {"icon", open ? m_server.files.url(game["icon"].asText()) : ""}});
        if (id > 0)
            gameList.set(std::to_string(id), {{"gateway", m_server.web.gatewayUrl(id)},
                                              {"type", game["type"]},
                                              {"localName", game["localName"]},
                                              {"hasPrivate", game["hasPrivate"].asInt()}});
    }
}

WebReply Games::roomList(const WebCall& call) const {
    Json list = m_roomLists[std::to_string(call.gateway)];
    if (list.isNull())
        return WebReply::refusal(kClosed);
    return list.set("gameid", call.gateway);
}

WebReply Games::load(const WebCall& call) const {
    const Json& list = m_roomLists[std::to_string(call.gateway)];
    if (list.isNull())
        return WebReply::refusal(kClosed);
    Json online = Json::array();
    counting(call.gateway, online);
    return Json{{"configVersion", {{"room", list["configVersion"]}}}, {"onlinenumber", online}};
}

} // namespace sandbox
